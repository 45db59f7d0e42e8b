#!/usr/bin/env python3
"""The layer check finds each kind of include that reaches up, and passes the ones that do not."""
import os
import tempfile
import unittest

import check_layers

# (file under src/, included path, the rule it breaks or None)
CASES = [
    ("engine/core/world.cpp", "framework/controller.h", "the engine never includes framework"),
    ("engine/ui/text.h", "util/list_utility.h", "the engine never includes framework"),
    ("engine/core/world.cpp", "engine/log/log.h", None),
    ("framework/base.cpp", "state/game_data.h", "the framework never includes the game's"),
    ("framework/base.cpp", "engine/core/world.h", None),
    ("state/game_data.cpp", "screens/shell/title.h", "state/ never includes game, screens"),
    ("util/present.h", "app/game_session.h", "util/ never includes game, screens"),
    ("state/game_data.cpp", "game/broadcast_rules.h", "state/ never includes game, screens"),
    ("game/broadcast_rules.cpp", "screens/broadcast/broadcast.h", "game/ never includes screens"),
    ("game/broadcast_session.h", "framework/modal_view_controller.h", "game/ never includes"),
    ("game/broadcast_rules.cpp", "state/game_data.h", None),
    ("screens/broadcast/studio.cpp", "game/broadcast_rules.h", None),
    ("framework/base.cpp", "game/time_bonus.h", "the framework never includes the game's"),
    ("master/master_manager.h", "framework/controller.h", None),
    ("screens/common/views/coin.cpp", "screens/home/home.h", "screens/common never includes"),
    ("screens/common/views/coin.cpp", "screens/common/utility/rank_helper.h", None),
    ("screens/home/home.cpp", "screens/shell/header.h", None),
    ("engine/render/renderer.cpp", "SDL.h", "only engine/backends/sdl includes SDL"),
    ("app/main.cpp", "SDL2/SDL_image.h", "only engine/backends/sdl includes SDL"),
    ("engine/backends/sdl/sdl_window.cpp", "SDL_ttf.h", None),
    ("engine/core/world.cpp", "engine/di/container.h", "engine/core never includes engine/di"),
    ("engine/core/world.cpp", "engine/layout/layout.h", "engine/core never includes engine/layout"),
    ("engine/assets/resource_load.h", "engine/layout/layout.h", "engine/assets never includes"),
    ("engine/input/input_state.h", "engine/core/scene.h", "engine/input never includes engine/core"),
    ("engine/ui/text.cpp", "engine/anim/tween.h", "engine/ui never includes engine/anim"),
    ("engine/layout/layout_resource.h", "engine/assets/resource_load.h", None),
    ("engine/core/world.cpp", "engine/math/vectors.h", None),
    ("engine/backends/sdl/sdl_window.cpp", "engine/time/clock.h", None),
    ("engine/sprites/sprite.cpp", "engine/core/scene.h", "engine/sprites has no place"),
]


class LayerRules(unittest.TestCase):
    def test_rules(self):
        for source, included, rule in CASES:
            with self.subTest(source=source, included=included):
                found = check_layers.broken_rule(source, included)
                if rule is None:
                    self.assertIsNone(found)
                else:
                    self.assertIsNotNone(found)
                    self.assertTrue(found.startswith(rule), found)

    def test_the_engine_order_has_no_circle(self):
        for folder, lower in check_layers.ENGINE_INNER.items():
            with self.subTest(folder=folder):
                self.assertTrue(set(lower) <= set(check_layers.ENGINE_INNER), lower)
                self.assertNotIn(folder, check_layers.engine_below(folder))

    def test_a_report_names_file_line_and_rule(self):
        with tempfile.TemporaryDirectory() as root:
            os.makedirs(os.path.join(root, "src", "engine"))
            with open(os.path.join(root, "src", "engine", "a.cpp"), "w") as f:
                f.write('#include "engine/b.h"\n\n  #  include <screens/x.h>\n')
            self.assertEqual(
                list(check_layers.violations(os.path.join(root, "src"))),
                [
                    'src/engine/a.cpp:3: includes "screens/x.h": '
                    "the engine never includes framework or above"
                ],
            )


if __name__ == "__main__":
    unittest.main()

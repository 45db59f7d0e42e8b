"""Item icons (160 x 160), one per item, and the placeholder for an unknown item."""
from . import props_first as first
from . import props_second as second
from .svg import circle, document

ITEMS = {
    0: second.unknown,
    1: first.old_microphone, 2: first.cushion, 3: first.rice_ball, 4: first.cards,
    5: first.ghost_story_book, 6: first.kendama, 7: first.yarn, 8: first.ukulele,
    9: first.hot_plate, 10: first.flower_pot, 11: first.dumbbells, 12: first.shaved_ice_machine,
    13: second.board_game, 14: second.telescope, 15: second.world_map, 16: second.game_console,
    17: second.drone_camera, 18: second.spicy_soup, 19: second.crystal_ball, 20: second.plush_bear,
    21: second.mirror_ball, 22: second.fireworks, 23: second.crown, 24: second.throne,
}

ICON_SIZE = 160


def prop(item_id):
    """The item drawn in its 160 x 160 frame, without backdrop (for stills to place)."""
    return ITEMS[item_id]()


def icon(item_id):
    backdrop = circle(80, 84, 72, fill="#fff6e6", opacity=0.9)
    return document(ICON_SIZE, ICON_SIZE, backdrop, prop(item_id))


def all_pieces():
    return [(f"Images/Item/item_{item_id:03d}", icon(item_id)) for item_id in ITEMS]

#!/usr/bin/env python3
"""The format check names the tracked files that differ and the command that fixes them.

Usage: check_format_test.py CLANG_FORMAT SOURCE_ROOT (the repository, for its .clang-format).
"""
import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import check_format

CLANG_FORMAT, SOURCE_ROOT = sys.argv[1], sys.argv[2]


class FormatCheck(unittest.TestCase):
    def run_check(self, root):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            sys.argv = ["check_format.py", CLANG_FORMAT, root]
            code = check_format.main()
        return code, out.getvalue()

    def test_names_differing_tracked_files_only(self):
        with tempfile.TemporaryDirectory() as root:
            shutil.copy(os.path.join(SOURCE_ROOT, ".clang-format"), root)
            files = {
                "good.cpp": "int f() {\n    return 1;\n}\n",
                "src/bad.h": "int  g( ) {return 2;}\n",
                "untracked.cpp": "int  h( ) {return 3;}\n",
            }
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
                with open(os.path.join(root, name), "w") as f:
                    f.write(text)
            subprocess.run(["git", "init", "-q", root], check=True)
            subprocess.run(["git", "-C", root, "add", "good.cpp", "src/bad.h"], check=True)

            code, text = self.run_check(root)
            self.assertEqual(code, 1)
            self.assertIn("1 of 2 tracked C++ files differ", text)
            self.assertIn("  src/bad.h\n", text)
            self.assertIn("clang-format", text)
            self.assertIn(" -i src/bad.h", text)
            self.assertNotIn("untracked.cpp", text)

            os.remove(os.path.join(root, "src/bad.h"))
            subprocess.run(["git", "-C", root, "rm", "-q", "--cached", "src/bad.h"], check=True)
            self.assertEqual(self.run_check(root)[0], 0)

    def test_outside_a_checkout_it_skips(self):
        with tempfile.TemporaryDirectory() as root:
            self.assertEqual(self.run_check(root)[0], check_format.SKIP)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

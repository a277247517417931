#!/usr/bin/python3
"""The layer check fails on a wrong include planted in any folder, the thin main folders too.

Each case copies the sources, the guidelines and the build's table into a folder of its own,
plants one fault and expects the check to fail naming the file; the untouched copy passes."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

# (what is planted, file below src/, the line added or a text replaced, what the report names)
CASES = [
    ("an app header in the command line's main", "cli/main/main.cpp", '#include "app/TwMain.h"\n',
     "src/cli/main/main.cpp:1: includes \"app/TwMain.h\""),
    ("a widget panel in the network module", "cli/net/module/Module.cpp", '#include "ticker/Fmovie.h"\n',
     "src/cli/net/module/Module.cpp:1"),
    ("the command line in the program's main", "app/main/main.cpp", '#include "cli/Commands.h"\n',
     "src/app/main/main.cpp:1"),
    ("a window in the ticker document", "ticker/doc/TickerDocument.h", '#include "app/TwMain.h"\n',
     "src/ticker/doc/TickerDocument.h:1"),
    ("a widget header in a core library", "publish/core/Widgetry.h", "#include <QWidget>\n",
     "src/publish/core/Widgetry.h:1: includes the widget header <QWidget>"),
    ("a font in the ticker document", "ticker/doc/EntryStyleModel.h", "#include <QFont>\n",
     "src/ticker/doc/EntryStyleModel.h:1: includes the Qt Gui header <QFont>"),
    ("a folder of code the table does not name", "extra/Extra.cpp", '#include "common/Helpers.h"\n',
     "src/extra: a folder of code"),
]


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.mkdtemp(prefix="layers-")
        shutil.copytree(os.path.join(ROOT, "src"), os.path.join(self.tree, "src"),
                        ignore=shutil.ignore_patterns("*.png", "*.svg", "*.qrc"))
        shutil.copy(os.path.join(ROOT, "CODING_GUIDELINES.md"), self.tree)

    def tearDown(self):
        shutil.rmtree(self.tree)

    def check(self):
        run = subprocess.run([sys.executable, CHECK, self.tree], capture_output=True, text=True, timeout=60)
        return run.returncode, run.stdout

    def plant(self, relative, line):
        path = os.path.join(self.tree, "src", relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        before = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
        with open(path, "w", encoding="utf-8") as out:
            out.write(line + before)

    def test_the_sources_as_they_are_pass(self):
        code, report = self.check()
        self.assertEqual(code, 0, report)
        self.assertIn(" 0 wrong arrows", report)

    def test_a_planted_wrong_include_fails_naming_its_file(self):
        for what, relative, line, named in CASES:
            with self.subTest(what):
                self.tearDown()
                self.setUp()
                self.plant(relative, line)
                code, report = self.check()
                self.assertEqual(code, 1, report)
                self.assertIn(named, report)

    def test_an_include_the_build_does_not_link_fails_though_the_table_allows_it(self):
        cmake = os.path.join(self.tree, "src", "CMakeLists.txt")
        text = open(cmake, encoding="utf-8").read()
        linked = "tk_library(tk_cli_net cli/net LINK tk_cli tk_publish_core tk_sources_core)"
        self.assertIn(linked, text)
        with open(cmake, "w", encoding="utf-8") as out:
            out.write(text.replace(linked, "tk_library(tk_cli_net cli/net LINK tk_cli tk_publish_core)"))
        self.plant("cli/net/Feeds.cpp", '#include "sources/core/Catalogue.h"\n')
        code, report = self.check()
        self.assertEqual(code, 1, report)
        self.assertIn("src/cli/net/Feeds.cpp:1: includes \"sources/core/Catalogue.h\" of sources/core, "
                      "a library cli/net does not link", report)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

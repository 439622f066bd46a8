#!/usr/bin/env python3
"""Makes the one offline page: the template with its style, the WebAssembly and its script, the
interval pictures and the icon all inlined, under a Content-Security-Policy that allows nothing
but what the file itself holds."""
import argparse
import base64
import hashlib
import html
import json
import os
import pathlib
import re
import subprocess
import tempfile
import urllib.parse
import xml.etree.ElementTree as ElementTree

from make_catalogues import translations


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def data_uri(svg):
    """The drawing as a data: address, its markup without comments or the blanks between elements,
    its attributes in single quotes, and only the characters that an address may not hold escaped:
    shorter than base 64."""
    markup = re.sub(r"<!--.*?-->|<\?xml.*?\?>", "", svg.read_text(), flags=re.S)
    markup = re.sub(r">\s+<", "><", markup).strip().replace('"', "'")
    return "data:image/svg+xml," + urllib.parse.quote(markup, safe="=/:;,'()!*+-._~")


SVG = "http://www.w3.org/2000/svg"
WORDS = "{%s}defs" % SVG
WORDS_PLACE = "@WORDS@"  # where the page puts a language's words into the drawing, as page_elements.js does


def markup(element):
    # ElementTree declares the namespace on each element that it writes alone; inside the drawing
    # that is the drawing's own.
    return ElementTree.tostring(element, encoding="unicode").replace(' xmlns="%s"' % SVG, "")


def sheets(diagrams):
    """The pictures as one drawing and each language's words, which the page puts together: the
    languages' sheets differ in their words only, and a drawing for each would cost the page as
    much as a language's texts."""
    ElementTree.register_namespace("", SVG)
    ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")
    pictures = {"words": {}}
    for index, (code, sheet) in enumerate(entry.split("=", 1) for entry in diagrams):
        root = ElementTree.parse(sheet).getroot()
        words = root.find(WORDS)
        pictures["words"][code] = "".join(map(markup, words))
        if index == 0:
            words.clear()
            words.text = WORDS_PLACE
            pictures["drawing"] = ElementTree.tostring(root, encoding="unicode")
    return json.dumps(pictures, ensure_ascii=False, separators=(",", ":")).encode()


# Base 85 takes five characters for four bytes, where base 64 takes five and a third. Its digits
# are Python's (RFC 1924), but for "<", which could open a tag inside the script: "." stands for it,
# as page_start.js reads them.
BASE85 = str.maketrans("<", ".")


def text_of(data):
    return base64.b85encode(data).decode().translate(BASE85)


def minified_style(style):
    """The sheet without its comments and the blanks that nothing needs: around braces, semicolons,
    commas and child combinators, and after a colon; a blank before a colon may be a descendant
    combinator (#MainForm :focus-visible), and stays."""
    style = re.sub(r"/\*.*?\*/", "", style, flags=re.S)
    style = re.sub(r"\s+", " ", style)
    style = re.sub(r"\s*([{};,>])\s*", r"\1", style)
    return re.sub(r":\s+", ":", style).replace(";}", "}").strip()


# The names that are called from outside the script: by the page's tests, which drive its ticks and
# weigh its heap.
CALLED_FROM_OUTSIDE = ("_vornalit_tick", "_malloc")


def minified_script(script, terser, node_path):
    """The script through terser, compressed and with its names shortened, those at its top level
    too: nothing outside the script calls it but by the names that stay."""
    return subprocess.run([terser, "--compress", "passes=2", "--mangle", "reserved=[%s]" % ",".join(CALLED_FROM_OUTSIDE),
                           "--toplevel", "--ecma", "2017"], input=script, capture_output=True, text=True, check=True,
                          env=dict(os.environ, NODE_PATH=node_path)).stdout


def compressed(data, zopfli):
    """The bytes gzip-compressed by zopfli, which the browser's DecompressionStream inflates."""
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder, "data")
        file.write_bytes(data)
        return subprocess.run([zopfli, "-c", str(file)], capture_output=True, check=True).stdout


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    for name in ("template", "style", "start", "texts", "metainfo", "glue", "wasm", "icon", "output"):
        arguments.add_argument("--" + name, type=pathlib.Path, required=True)
    arguments.add_argument("--po-dir", type=pathlib.Path, required=True)
    arguments.add_argument("--terser", required=True)
    arguments.add_argument("--zopfli", required=True)
    arguments.add_argument("--node-path", required=True, help="where node finds the packages that terser needs")
    arguments.add_argument("--diagrams", nargs="+", required=True, metavar="CODE=SHEET",
                           help="each language's sheet of interval pictures, the original's first")
    paths = arguments.parse_args()

    wasm = text_of(compressed(paths.wasm.read_bytes(), paths.zopfli))
    pictures = text_of(compressed(sheets(paths.diagrams), paths.zopfli))
    # The glue goes in before the module, so that nothing in it is taken for the module's place.
    script = paths.start.read_text().replace("@GLUE@", paths.glue.read_text(), 1)
    script = minified_script(script, paths.terser, paths.node_path).strip()
    script = script.replace("@WASM@", wasm, 1).replace("@PICTURES@", pictures, 1)
    style = minified_style(paths.style.read_text())
    # The page writes no markup from a text (no innerHTML, no script from a string), which Trusted
    # Types then holds it to.
    policy = ("default-src 'none'; script-src " + digest(script) + " 'wasm-unsafe-eval'; style-src "
              + digest(style) + "; img-src data:; base-uri 'none'; form-action 'none'; require-trusted-types-for 'script'")

    caption, codes, tags, *messages = paths.texts.read_text().splitlines()
    caption = html.escape(caption)
    original, *codes = codes.split("\t")
    catalogues = {code: translations(paths.po_dir / (code + ".po")) for code in codes}
    # With no script to choose a language, the messages stand in every language, each marked with
    # its tag, as the page's lang attributes are.
    def in_every_language(message):
        key = tuple(message.split("\t"))
        texts = [key[1]] + [catalogues[code].get(key, key[1]) for code in codes]
        return "".join('<p lang="%s" dir="auto">%s</p>' % (tag, html.escape(text)) for tag, text in zip(tags.split("\t"), texts))
    scripts_off, no_webassembly, blocked, saved_copy = map(in_every_language, messages)
    # The same summary and version as the program's AppStream metadata.
    metainfo = ElementTree.parse(paths.metainfo).getroot()
    summary = html.escape(metainfo.findtext("summary"))
    generator = "vornalit " + metainfo.find("releases/release").get("version")

    page = paths.template.read_text()
    for placeholder, value in (("@POLICY@", policy), ("@CAPTION@", caption), ("@SUMMARY@", summary),
                               ("@GENERATOR@", generator),
                               ("@ICON@", data_uri(paths.icon)), ("@STYLE@", style), ("@SCRIPTS_OFF@", scripts_off),
                               ("@NO_WEBASSEMBLY@", no_webassembly), ("@BLOCKED@", blocked),
                               ("@SAVED_COPY@", saved_copy), ("@SCRIPT@", script)):
        page = page.replace(placeholder, value, 1)
    paths.output.write_text(page)


if __name__ == "__main__":
    main()

"""Opens saved checks in real spreadsheet programs: LibreOffice (headless) and openpyxl.

usage: real_clients.py INSPECT FIXTURES read|resave|xls|emoji

read:   a check of export_texts.csv is saved; LibreOffice turns every sheet into CSV in one run, and
        each sheet must read the same there as in openpyxl, with the awkward texts intact (quotes,
        ampersands, angle brackets, accents, line breaks, a cell "=1+1" staying text). openpyxl
        must also see the very hidden state sheet, the frozen panes, the fills and the widths.
resave: a check with an answer is saved, LibreOffice saves it again (shared strings, the state
        sheet merely hidden), and the resaved file must restore to the same check.
xls:    a check with an answer, saved again by LibreOffice as .xls, restores with its answer; one whose
        state lost a piece on the way comes back as a new schedule, and the tool says why, as the
        application does ("... because it was saved again as .xls, which cuts the saved answers").
emoji:  a pasted schedule full of emoji (two UTF-16 units each, which is how spreadsheet programs
        count a cell's length) is saved and saved again by LibreOffice; the resaved file must
        restore the paste whole, character for character.
"""
import csv
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

import openpyxl

SHEETS = ["Findings", "Week grid", "Cleaned schedule", "Name and site matches", "CrewlarkState"]


def run(*args):
    return subprocess.run(args, check=True, capture_output=True, text=True).stdout


def soffice(work, fmt, source, outdir):
    # A profile of its own, so that runs in parallel do not share LibreOffice's user folder.
    profile = "file://" + os.path.join(work, "profile")
    subprocess.run(["soffice", "-env:UserInstallation=" + profile, "--headless", "--convert-to", fmt,
                    "--outdir", outdir, source], check=True, capture_output=True, timeout=240)


def trimmed(rows):
    out = [list(r) for r in rows]
    for r in out:
        while r and r[-1] == "":
            r.pop()
    while out and not out[-1]:
        out.pop()
    return out


def openpyxl_rows(ws):
    return trimmed([["" if v is None else str(v) for v in row] for row in ws.iter_rows(values_only=True)])


def check(condition, what):
    if not condition:
        print("FAILED: " + what)
        sys.exit(1)


def read_mode(inspect, fixtures, work):
    saved = os.path.join(work, "check.xlsx")
    run(inspect, "--today", "2025-03-10", "--save", saved, os.path.join(fixtures, "export_texts.csv"))
    out = os.path.join(work, "csv")
    # Token 12 = -1: every sheet to a file of its own, in one start of LibreOffice.
    soffice(work, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1", saved, out)
    book = openpyxl.load_workbook(saved)
    check(book.sheetnames == SHEETS, "sheet names %r" % book.sheetnames)
    texts = {}
    for name in SHEETS:
        files = glob.glob(os.path.join(out, "check-%s.csv" % name))
        check(len(files) == 1, "LibreOffice wrote no CSV for " + name)
        with open(files[0], newline="", encoding="utf-8") as f:
            office = trimmed(csv.reader(f))
        mine = openpyxl_rows(book[name])
        check(office == mine, "%s reads differently:\nLibreOffice %r\nopenpyxl    %r" % (name, office, mine))
        texts[name] = {cell for row in office for cell in row}

    zoe = 'Zoë "Z" O\'Neil'
    check({zoe, "Smith & Sons <Main>", "=1+1"} <= texts["Cleaned schedule"], "cleaned texts %r" % texts["Cleaned schedule"])
    check("=1+1 8a–12p\nOak Street 9a–1p" in texts["Week grid"], "line break in a week cell")
    check(zoe + " has nothing on Tue 3/11." in texts["Findings"], "finding text")
    cleaned = book["Cleaned schedule"]
    formula = [c for row in cleaned.iter_rows() for c in row if c.value == "=1+1"]
    check(formula and all(c.data_type == "s" for c in formula), "=1+1 is not text")
    state = json.loads("".join(r[0] for r in openpyxl_rows(book["CrewlarkState"])))
    check(state["settings"]["today"] == "2025-03-10", "state sheet JSON")

    check(book["CrewlarkState"].sheet_state == "veryHidden", "state sheet not very hidden")
    for name in SHEETS[:4]:
        check(book[name].sheet_state == "visible", name + " hidden")
        check(book[name].freeze_panes == "A2", name + " panes not frozen at A2")
    findings = book["Findings"]
    check([findings.column_dimensions[c].width for c in "ABCDEF"] == [20, 16, 22, 34, 70, 40], "findings widths")
    check(book["Week grid"].column_dimensions["B"].width == 22, "week grid widths")
    check(findings["A1"].font.b, "header not bold")
    red = findings["A2"]  # the double booking
    check(red.fill.patternType == "solid" and red.fill.fgColor.rgb == "FFF8C9C4", "red fill %r" % red.fill)
    amber = findings["A3"]  # not booked
    check(amber.fill.patternType == "solid" and amber.fill.fgColor.rgb == "FFFCE3A6", "amber fill")
    check(findings["E2"].alignment.wrap_text and findings["E2"].alignment.vertical == "top", "wrapped details")


def resave_mode(inspect, fixtures, work):
    saved = os.path.join(work, "check.xlsx")
    source = os.path.join(fixtures, "qa_check_chris.csv")
    first = json.loads(run(inspect, "--report", "--today", "2026-03-01", "--answer", "same_person:chris|chris lee=yes",
                           "--save", saved, source))
    out = os.path.join(work, "resaved")
    soffice(work, "xlsx:Calc Office Open XML", saved, out)
    resaved = os.path.join(out, "check.xlsx")
    book = openpyxl.load_workbook(resaved)
    check(book["CrewlarkState"].sheet_state in ("hidden", "veryHidden"), "state sheet shown after resaving")
    for path in (saved, resaved):
        again = json.loads(run(inspect, "--report", path))
        check(again.get("restored") == {"answers": 1, "today": "2026-03-01"}, "%s not restored: %r" % (path, again.get("restored")))
        del again["restored"]
        check(again == first, path + " checks differently after restoring")


def xls_mode(inspect, fixtures, work):
    import re
    import zipfile
    saved = os.path.join(work, "check.xlsx")
    source = os.path.join(fixtures, "qa_check_chris.csv")
    first = json.loads(run(inspect, "--report", "--today", "2026-03-01", "--answer", "same_person:chris|chris lee=yes",
                           "--save", saved, source))
    out = os.path.join(work, "xls")
    soffice(work, "xls:MS Excel 97", saved, out)
    again = json.loads(run(inspect, "--report", os.path.join(out, "check.xls")))
    check(again.get("restored") == {"answers": 1, "today": "2026-03-01"}, "the .xls not restored: %r" % again.get("restored"))
    del again["restored"]
    check(again == first, "the .xls checks differently after restoring")

    # The same check with one piece of its state gone before LibreOffice saved it as .xls.
    cut = os.path.join(work, "cut.xlsx")
    with zipfile.ZipFile(saved) as src, zipfile.ZipFile(cut, "w", zipfile.ZIP_DEFLATED) as dst:
        for item in src.infolist():
            data = src.read(item.filename)
            if item.filename == "xl/worksheets/sheet5.xml":
                text = data.decode("utf-8")
                first_piece = re.search(r'(<c r="A1"[^>]*><is><t xml:space="preserve">)(.{40})', text)
                check(first_piece is not None, "no first piece in the state sheet")
                data = text.replace(first_piece.group(0), first_piece.group(1), 1).encode("utf-8")
            dst.writestr(item, data)
    # The tool tells it as the application does, in our own package too.
    changed = json.loads(run(inspect, "--report", cut))
    check(changed["notes"][:1] == ["The saved answers and settings in this file could not be restored, because its "
                                   "hidden state was changed or cut short after it was saved. Its visible sheets "
                                   "were read as a new schedule."], "the note: %r" % changed["notes"][:1])
    soffice(work, "xls:MS Excel 97", cut, out)
    refused = json.loads(run(inspect, "--report", os.path.join(out, "cut.xls")))
    check("restored" not in refused, "a cut state restored")
    check(refused["notes"][:1] == ["The saved answers and settings in this file could not be restored, because it was "
                                   "saved again as .xls, which cuts the saved answers. Its visible sheets were read as "
                                   "a new schedule."], "the note: %r" % refused["notes"][:1])


def emoji_mode(inspect, fixtures, work):
    # About 120,000 characters, most of them emoji: with pieces counted in characters, LibreOffice
    # would cut each cell at 32,767 UTF-16 units and drop a third of the text.
    faces = "".join(chr(0x1F600 + i % 64) for i in range(36))
    lines = ["Name,Date,Job,Note"]
    for i in range(3000):
        lines.append("Ana Ruiz %d,2025-03-%02d,Maple St %s,%s" % (i, 10 + i % 5, chr(0x1F3D7), faces))
    paste = "\n".join(lines) + "\n"
    pasted = os.path.join(work, "paste.txt")
    with open(pasted, "w", encoding="utf-8") as f:
        f.write(paste)
    saved = os.path.join(work, "check.xlsx")
    session = os.path.join(work, "session.json")
    run(inspect, "--today", "2025-03-10", "--paste", "--save", saved, "--session-out", session, pasted)
    out = os.path.join(work, "resaved")
    soffice(work, "xlsx:Calc Office Open XML", saved, out)
    resaved = os.path.join(out, "check.xlsx")
    book = openpyxl.load_workbook(resaved)
    pieces = [r[0] for r in openpyxl_rows(book["CrewlarkState"])]
    check(len(pieces) > 1, "the state fits one cell: the test says nothing")
    check(all(len(p.encode("utf-16-le")) // 2 <= 32767 for p in pieces), "a piece longer than a cell")
    again = os.path.join(work, "again.json")
    report = json.loads(run(inspect, "--report", "--session-out", again, resaved))
    check(report.get("restored") is not None, "the resaved check did not restore")
    with open(session, encoding="utf-8") as f:
        written = json.load(f)
    with open(again, encoding="utf-8") as f:
        restored = json.load(f)
    check(written["source"]["text"] == paste, "the paste was not saved whole")
    check(restored == written, "the resaved check restores a different session")


def main():
    inspect, fixtures, mode = sys.argv[1:4]
    check(shutil.which("soffice") is not None, "LibreOffice (soffice) is not installed: run scripts/install-deps")
    work = tempfile.mkdtemp(prefix="crewlark-real-clients-")
    try:
        {"read": read_mode, "resave": resave_mode, "xls": xls_mode, "emoji": emoji_mode}[mode](inspect, fixtures, work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()

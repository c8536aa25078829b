# FM contractor, Oxford: engineers' month calendar, each day a two-column box (initials | site), old .xls workbook
import calendar, datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Engineers Aug 25.xls"
DEFAULT = [("AB", "Oxpens"), ("CM", "Headington"), ("DJ", "Reactive"), ("GH", "Kidlington"), ("PT", "Banbury")]
EXC = {
    6: {"CM": "F-Gas course"},
    7: {"CM": "Headington am / Kidlington pm"},
    11: {"AB": "A/L", "DJ": "Oxpens (cover)"},
    12: {"AB": "A/L", "DJ": "Oxpens (cover)"},
    13: {"AB": "A/L", "+": [("??", "Oxpens - cover?"), ("SparkRight", "Headington (sub)")]},
    14: {"AB": "A/L", "+": [("??", "Oxpens - cover?"), ("SparkRight", "Headington (sub)")]},
    15: {"AB": "A/L", "+": [("AB", "Oxpens")]},
    19: {"DJ": "SICK"},
    20: {"+": [("GH", "Banbury")]},
    28: {"PT": None},
}
BOXROWS = 7
thin = Side(style="thin")
GREY = PatternFill("solid", fgColor="D9D9D9")
YEL = PatternFill("solid", fgColor="FFFF00")
wb = Workbook()
ws = wb.active
ws.title = "Aug"
ws["A1"] = "THAMES VALLEY FM - REACTIVE & SITE ENGINEERS - AUGUST 2025"
ws["A1"].font = Font(bold=True, size=13)
for i, d in enumerate(["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"]):
    c = ws.cell(row=3, column=1 + 2 * i, value=d)
    ws.merge_cells(start_row=3, start_column=1 + 2 * i, end_row=3, end_column=2 + 2 * i)
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
r = 4
for week in calendar.Calendar(0).monthdayscalendar(2025, 8):
    for i, day in enumerate(week[:5]):
        col = 1 + 2 * i
        if not day:
            continue
        top = ws.cell(row=r, column=col, value=day)
        top.font = Font(bold=True)
        top.alignment = Alignment(horizontal="left")
        if day == 25:
            lines = [("Bank Hol", None), ("DJ", "on call")]
        else:
            exc = EXC.get(day, {})
            lines = []
            for ini, site in DEFAULT:
                if ini in exc:
                    if exc[ini] is None:
                        continue
                    lines.append((ini, exc[ini]))
                else:
                    lines.append((ini, site))
            lines += exc.get("+", [])
        for k, (a, b) in enumerate(lines):
            ca = ws.cell(row=r + 1 + k, column=col, value=a)
            cb = ws.cell(row=r + 1 + k, column=col + 1, value=b)
            if b in ("A/L", "SICK", "F-Gas course"):
                cb.fill = YEL
            if day == 25:
                ca.fill = GREY; cb.fill = GREY
        for rr in range(r, r + 1 + BOXROWS):
            for cc in (col, col + 1):
                ws.cell(row=rr, column=cc).border = Border(
                    left=thin if cc == col else None, right=thin if cc == col + 1 else None,
                    top=thin if rr == r else None, bottom=thin if rr == r + BOXROWS else None)
    r += 1 + BOXROWS
r += 1
KEY = ["AB = Andy Barker", "CM = Claire Moss", "DJ = Dev Joshi", "GH = Gordon Hay", "PT = Pete Tully",
       "SparkRight = electrical sub (Headington EICRs)", "Reactive = van, jobs from helpdesk",
       "Oxpens = Oxpens Rd offices; Headington = Headington campus; Kidlington = depot; Banbury = Banbury Cross retail park"]
for k, t in enumerate(KEY):
    ws.cell(row=r + k, column=1, value=t)
for i in range(10):
    ws.column_dimensions[chr(65 + i)].width = 6 if i % 2 == 0 else 24
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Engineers Aug 25.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-facilities-month-01", "--headless",
                "--convert-to", "xls", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "Engineers Aug 25.xls"), OUT)
shutil.rmtree(tmp)

# Small roofing firm, Bristol: month planner (weekdays only) kept in LibreOffice Calc
import os, shutil, subprocess, tempfile, calendar
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Schedule May 2026.ods"
BOX = {
    1: "Redland - Gav, Rich, Josh, Ellis",
    4: "BANK HOLIDAY",
    5: "Redland - all",
    6: "Redland - all",
    7: "Redland - Gav, Rich\nKeynsham - Josh, Ellis",
    8: "Redland - Gav, Rich\nKeynsham - Josh, Ellis",
    11: "Redland - Gav, Rich, Josh\nEllis - college",
    12: "Redland - Gav, Rich, Josh, Ellis\nBristol Leadworks (sub) - Redland lead",
    13: "Redland - Gav, Rich, Josh\nClifton flashings - Josh, Ellis",
    14: "RAINED OFF",
    15: "Redland - Gav, Rich, Josh, Ellis",
    18: "Bishopston Velux - Gav, Josh\nRedland - Rich, Ellis",
    19: "Bishopston Velux - Gav, Josh\nRedland - Rich, Ellis (finish)",
    20: "Totterdown dormer - Gav, Rich, Josh, Ellis",
    21: "Totterdown dormer - Gav, Josh, Ellis",
    22: "Totterdown dormer - Gav, Josh, Ellis",
    25: "BANK HOL",
    26: "Totterdown dormer - Gav, Rich, Josh\nSt Werburgh's hall gutters - TBC\nEllis - college",
    27: "Totterdown dormer - Gav, Rich, Josh, Ellis",
    28: "St Werburgh's hall gutters - Rich, Ellis\nTotterdown dormer - Gav, Josh",
    29: "Totterdown dormer - Gav, Josh\nSt Werburgh's hall gutters - Rich",
}
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
GREY = PatternFill("solid", fgColor="D9D9D9")
RAIN = PatternFill("solid", fgColor="9BC2E6")
wb = Workbook()
ws = wb.active
ws.title = "May"
ws["A1"] = "GW ROOFING - SCHEDULE FOR MAY 2026"
ws["A1"].font = Font(bold=True, size=14)
for i, d in enumerate(["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"]):
    c = ws.cell(row=3, column=1 + i, value=d)
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
    c.border = box
r = 4
for week in calendar.Calendar(0).monthdayscalendar(2026, 5):
    for i, day in enumerate(week[:5]):
        n = ws.cell(row=r, column=1 + i, value=day or None)
        n.font = Font(bold=True)
        n.border = Border(left=thin, right=thin, top=thin)
        txt = BOX.get(day) if day else None
        c = ws.cell(row=r + 1, column=1 + i, value=txt)
        c.alignment = Alignment(wrap_text=True, vertical="top")
        c.border = Border(left=thin, right=thin, bottom=thin)
        if txt and "BANK" in txt:
            c.fill = GREY; n.fill = GREY
        if txt == "RAINED OFF":
            c.fill = RAIN
    ws.row_dimensions[r + 1].height = 48
    r += 2
ws["G3"] = "Notes"
ws["G3"].font = Font(bold=True)
ws["G4"] = "Hols: Rich 20th-22nd"
ws["G5"] = "Redland = Mr & Mrs Ahmed, 14 Cotham Gdns - Welsh slate re-roof"
ws["G6"] = "Keynsham = garage flat roof, 3 Park Rd"
ws["G7"] = "Skip at Redland till 19th"
for col in "ABCDE":
    ws.column_dimensions[col].width = 30
ws.column_dimensions["G"].width = 50
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Schedule May 2026.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-roofers-month-01", "--headless",
                "--convert-to", "ods", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "Schedule May 2026.ods"), OUT)
shutil.rmtree(tmp)

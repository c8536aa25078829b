# Scaffolders, Plymouth: February planner in LibreOffice Calc; gangs by code, holidays and sickness shown only by cell colour
import calendar, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "FEB 27.ods"
YEL, PINK = "FFFF00", "FF99CC"
HO, MU, ST, PL = "Hoe Rd flats", "Mutley Plain shops", "Stonehouse church spire", "Plympton school (half term)"
N = "Nick - deliveries"
BOX = {}
for d in (1, 2, 3, 4, 5):
    BOX[d] = [("G1 - " + HO, None), ("G2 - " + MU, None), (N, None)]
BOX[3].append(("Tamar Hoists (sub) - " + HO + " hoist", None))
for d in (8, 9, 10):
    BOX[d] = [("G1 - " + HO, None), ("G2 - " + MU, None), (N, None)]
for d in (11, 12):
    BOX[d] = [("G1 - " + HO, None), ("G2 - " + ST, None), (N, None), ("Kai", PINK)]
for d in (15, 19):
    BOX[d] = [("G1 - " + PL, None), ("G2 - " + ST, None), (N, None)]
for d in (16, 18):
    BOX[d] = [("G1 - " + PL, None), ("G2 - " + ST, None), (N, None), ("Tyler", YEL)]
BOX[17] = [("G1 (all 3) - " + PL, None), ("G2 - " + ST, None), (N, None), ("Tyler", YEL)]
BOX[22] = [("G1 - " + HO + " strike", None), ("G2 - " + ST, None), (MU + " strike - TBC", None), (N, None)]
for d in (23, 24):
    BOX[d] = [("G1 - " + HO + " strike", None), ("G2 - " + ST, None), (N, None)]
BOX[25] = [("G1 - " + HO + " strike", None), ("G2 - " + ST, None), ("Jordan - " + HO + " (help strike)", None), (N, None)]
BOX[26] = [("G1 - " + HO + " strike", None), ("G2 - " + ST, None)]
LINES = 5
thin = Side(style="thin")
wb = Workbook()
ws = wb.active
ws.title = "Feb"
ws["A1"] = "PLYMOUTH SOUND SCAFFOLDING - FEBRUARY 2027"
ws["A1"].font = Font(bold=True, size=14)
ws["G3"] = "G1 = Dan (C/H), Tyler, Kai"
ws["G4"] = "G2 = Rich (C/H), Jordan"
ws["G5"] = "Nick = lorry"
ws["G6"] = "holiday"
ws["G6"].fill = PatternFill("solid", fgColor=YEL)
ws["G7"] = "sick"
ws["G7"].fill = PatternFill("solid", fgColor=PINK)
for i, d in enumerate(["Mon", "Tue", "Wed", "Thu", "Fri"]):
    c = ws.cell(row=3, column=1 + i, value=d)
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
r = 4
for week in calendar.Calendar(0).monthdayscalendar(2027, 2):
    for i, day in enumerate(week[:5]):
        col = 1 + i
        n = ws.cell(row=r, column=col, value=day)
        n.font = Font(bold=True)
        n.border = Border(top=thin, left=thin, right=thin)
        lines = BOX.get(day, [])
        for k in range(LINES):
            txt, fill = lines[k] if k < len(lines) else (None, None)
            c = ws.cell(row=r + 1 + k, column=col, value=txt)
            c.border = Border(left=thin, right=thin, bottom=thin if k == LINES - 1 else None)
            if fill:
                c.fill = PatternFill("solid", fgColor=fill)
    r += 1 + LINES
for i in range(5):
    ws.column_dimensions[chr(65 + i)].width = 34
ws.column_dimensions["G"].width = 28
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "FEB 27.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-scaffolders-month-01", "--headless",
                "--convert-to", "ods", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "FEB 27.ods"), OUT)
shutil.rmtree(tmp)

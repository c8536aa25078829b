# Groundworks contractor, Lincoln: Easter week allocation listed man by man, kept in LibreOffice Calc
import datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Allocation Easter wk 2027.ods"
BR, NE, WA, YD = ("Brant Rd - new estate drainage", "Nettleham - school ext footings", "Washingborough - farm yard concrete", "Yard (Skellingthorpe)")
D = lambda m, d: datetime.datetime(2027, m, d)
BH = "BANK HOL (Easter Mon)"
BLOCKS = [
    ("DARREN HUNT - ganger", [(D(3, 29), BH, "", ""), (D(3, 30), BR, "lay 225 foul run 3", "13T"), (D(3, 31), BR, "", "13T"), (D(4, 1), BR, "", "13T"), (D(4, 2), BR, "", "13T")]),
    ("LEE WASS", [(D(3, 29), BH, "", ""), (D(3, 30), BR, "", ""), (D(3, 31), BR, "", ""), (D(3, 31), NE, "", ""), (D(4, 1), BR, "", ""), (D(4, 2), BR, "", "")]),
    ("CRAIG FROGGATT", [(D(3, 29), BH, "", ""), (D(3, 30), NE, "dig footings", "8T"), (D(3, 31), NE, "", "8T"), (D(4, 1), NE, "", "8T"), (D(4, 1), "HOL", "", ""), (D(4, 2), "HOL", "", "")]),
    ("JAMIE PELL", [(D(3, 29), BH, "", ""), (D(3, 30), NE, "", ""), (D(3, 31), NE, "", ""), (D(4, 1), NE, "", "")]),
    ("MARTIN STORR - plant op", [(D(3, 29), BH, "", ""), (D(3, 30), BR, "07:00-12:00 dig", "13T"), (D(3, 30), NE, "13:00-17:00 dig (8T)", "8T"),
                                 (D(3, 31), BR, "", "13T"), (D(4, 1), WA, "prep + levels", "9T dumper"), (D(4, 2), BR, "", "13T")]),
    ("AIDEN COX - apprentice", [(D(3, 29), BH, "", ""), (D(3, 30), "COLLEGE", "", ""), (D(3, 31), BR, "w/ Darren", ""), (D(4, 1), BR, "w/ Darren", ""), (D(4, 2), BR, "w/ Darren", "")]),
    ("ROB GREEN - labourer", [(D(3, 29), BH, "", ""), (D(3, 30), YD, "sort kerbs, load wagon", ""), (D(3, 31), WA, "", ""), (D(4, 1), WA, "", ""), (D(4, 2), "SICK", "rang 6:30", "")]),
    ("TRENT VALLEY HAULAGE (sub)", [(D(3, 31), BR, "muck away x6 loads", "8-wheeler"), (D(4, 1), NE, "muck away x4", "8-wheeler")]),
    ("AGENCY LABOURER - TBC", [(D(3, 30), BR, "if available", ""), (D(3, 31), BR, "", "")]),
    ("UNALLOCATED", [(D(4, 2), WA, "concrete pour - NEED 3 + pump", "")]),
]
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Easter wk"
ws["A1"] = "LINDUM GROUNDWORKS - ALLOCATION - EASTER WEEK"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Mon 29th is Easter Monday - yard shut"
heads = ["Date", "Site", "Task / times", "Plant"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.border = box
r = 5
for title, rows in BLOCKS:
    c = ws.cell(row=r, column=1, value=title)
    c.font = Font(bold=True, color="FFFFFF")
    for col in range(1, 5):
        ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="7F6000")
    r += 1
    for d, site, task, plant in rows:
        dc = ws.cell(row=r, column=1, value=d)
        dc.number_format = "DD-MMM"
        ws.cell(row=r, column=2, value=site)
        ws.cell(row=r, column=3, value=task or None)
        ws.cell(row=r, column=4, value=plant or None)
        for col in range(1, 5):
            ws.cell(row=r, column=col).border = box
            if site in (BH, "HOL", "SICK", "COLLEGE"):
                ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="FFE699")
        r += 1
for col, w in zip("ABCD", (10, 40, 34, 12)):
    ws.column_dimensions[col].width = w
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Allocation Easter wk 2027.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-groundworkers-list-01", "--headless",
                "--convert-to", "ods", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "Allocation Easter wk 2027.ods"), OUT)
shutil.rmtree(tmp)

# Electrical contractor, Limerick: fortnight allocations as date ranges, kept in LibreOffice Calc
import datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Allocations 20.10-31.10.ods"
D = lambda dd, mm=10: datetime.datetime(2025, mm, dd)
ROWS = [
    ("ALL", "OCTOBER BANK HOLIDAY", "", D(27), D(27), "Office closed"),
    ("Ger", "Raheen Business Park - Unit 14 fit-out", "Raheen, Limerick V94", D(20), D(24), ""),
    ("Ger", "Office", "", D(28), D(28), "quotes, VAT return"),
    ("Ger", "Annacotty - EV chargers x6", "Annacotty Business Pk", D(29), D(31), ""),
    ("Fintan", "Raheen Business Park - Unit 14 fit-out", "Raheen, Limerick V94", D(20), D(31), "over BH"),
    ("Colm", "Castletroy - 8 Oakfield (rewire)", "Castletroy, Co. Limerick", D(20), D(23), "1st fix"),
    ("Colm", "Adare - The Mill House (kitchen)", "Main St, Adare", D(24), D(31), ""),
    ("Siobhán", "UHL - car park lighting", "University Hospital Limerick, Dooradoyle", D(20), D(24), "7am start, sign in security"),
    ("Siobhán", "A/L", "", D(28), D(31), "midterm"),
    ("Pat", "UHL - car park lighting", "University Hospital Limerick, Dooradoyle", D(20), D(31), ""),
    ("Pat", "SICK", "", D(30), D(30), "rang in"),
    ("Kevin (app)", "Castletroy - 8 Oakfield (rewire)", "Castletroy, Co. Limerick", D(20), D(22), "w/ Colm"),
    ("Kevin (app)", "Adare - The Mill House (kitchen)", "Main St, Adare", D(24), D(29), "w/ Colm"),
    ("Kevin (app)", "Raheen Business Park - Unit 14 fit-out", "Raheen, Limerick V94", D(29), D(31), "w/ Fintan"),
    ("Dermot", "Annacotty - EV chargers x6", "Annacotty Business Pk", D(21), D(23), "Tue-Thu only"),
    ("Dermot", "Annacotty - EV chargers x6", "Annacotty Business Pk", D(28), D(30), ""),
    ("Shannon Alarms (sub)", "Raheen Business Park - Unit 14 fit-out", "Raheen, Limerick V94", D(22), D(23), "fire alarm 1st fix"),
    ("TBC", "Castletroy - 8 Oakfield (2nd fix)", "Castletroy, Co. Limerick", D(30), D(31), "need 1 + app"),
]
wb = Workbook()
ws = wb.active
ws.title = "Allocations"
ws["A1"] = "O'CONNOR ELECTRICAL - ALLOCATIONS 20/10/2025 - 31/10/2025"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Dermot works Tue-Thu only"
heads = ["Electrician", "Job", "Address", "From", "To", "Notes"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="DDEBF7")
r = 5
for who, job, addr, fr, to, note in ROWS:
    ws.cell(row=r, column=1, value=who)
    ws.cell(row=r, column=2, value=job)
    ws.cell(row=r, column=3, value=addr or None)
    for col, v in ((4, fr), (5, to)):
        c = ws.cell(row=r, column=col, value=v)
        c.number_format = "DD/MM/YYYY"
    ws.cell(row=r, column=6, value=note or None)
    if job in ("A/L", "SICK", "OCTOBER BANK HOLIDAY"):
        for col in range(1, 7):
            ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="FFF2CC")
    r += 1
for col, w in zip("ABCDEF", (20, 42, 40, 12, 12, 28)):
    ws.column_dimensions[col].width = w
ws.auto_filter.ref = "A4:F%d" % (r - 1)
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Allocations 20.10-31.10.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-ie-electricians-list-01", "--headless",
                "--convert-to", "ods", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "Allocations 20.10-31.10.ods"), OUT)
shutil.rmtree(tmp)

# Electrical contractor, London: labour allocation kept in an old Excel workbook (.xls)
import datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Labour Allocation WC 24.02.25.xls"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
SEC = PatternFill("solid", fgColor="DDEBF7")
WK = PatternFill("solid", fgColor="EDEDED")
CODEFILL = {"AL": "FFFF00", "SK": "FF7C80", "TRG": "A9D08E", "COL": "A9D08E"}
MON = datetime.datetime(2025, 2, 24)
DAYS = [MON + datetime.timedelta(days=i) for i in range(7)]
# cells Mon..Sun, '-' = blank
SECTIONS = [
    ("SITE TEAM A - CW", [
        ("E101", "OKAFOR, Chidi (Sup)", "CW CW CW CW CW - -"),
        ("E114", "BARNES, Lee", "CW CW CW CW CW - -"),
        ("E120", "DUFFY, Sean", "TRG TRG CW CW CW - -"),
        ("E122", "HALL, Marcus", "CW CW CW/KX CW CW - -"),
        ("E131", "IQBAL, Zain", "CW CW CW KX_am_/_CW_pm CW - -"),
        ("E133", "KOWALCZYK, Piotr", "CW CW CW CW CW - -"),
        ("E140", "MENSAH, Kofi", "CW CW CW CW AL - -"),
        ("E142", "PRICE, Ryan", "CW CW CW CW CW - -"),
    ]),
    ("SITE TEAM B - SH", [
        ("E102", "ADEYEMI, Tunde (Sup)", "SH SH SH SH SH SH -"),
        ("E115", "BROOKS, Danny", "SH AL AL SH SH - -"),
        ("E118", "CLARKE, Jamal", "SH SH SH SH SH SH -"),
        ("E123", "EVANS, Gareth", "SH SH SH SH SK - -"),
        ("E125", "FLYNN, Connor", "SH SH SH SH SH - -"),
        ("E128", "GREEN, Stuart", "SH SH SH SH SH SH -"),
        ("E136", "HUSSAIN, Imran", "SH SH SH SH SH - -"),
    ]),
    ("SERVICE / SMALL WORKS", [
        ("E103", "JAMES, Paul", "SVC SVC SVC SVC SVC OC OC"),
        ("E109", "KHAN, Asif", "KX KX KX SVC SVC - -"),
        ("E117", "LEWIS, Tom", "SVC SVC SVC - SVC - -"),
        ("E126", "MORGAN, Dean", "KX KX KX KX KX - -"),
        ("E129", "NASH, Kelly", "SVC SVC SVC SVC - - -"),
        ("E099", "FROST, Gary (LEFT)", "- - - - - - -"),
    ]),
    ("APPRENTICES", [
        ("A201", "OWEN, Callum", "CW CW COL CW CW - -"),
        ("A202", "PATEL, Nikhil", "SH SH SH COL SH - -"),
        ("A203", "QUINN, Ellie", "CW CW CW CW CW - -"),
        ("A204", "ROSS, Jack", "SH SH SH SH WH - -"),
    ]),
    ("AGENCY (NRL)", [
        ("", "Marek (NRL)", "CW CW CW CW CW - -"),
        ("", "Dimitri (NRL)", "SH SH SH SH SH SH -"),
        ("", "Andre (NRL)", "CW CW CW - - - -"),
        ("", "TBC (NRL)", "- - - SH SH - -"),
    ]),
]
LEGEND = ["CW = Canary Wharf - 25 Cabot Sq, floors 6-8 CAT A", "SH = Shoreditch Hotel - Rivington St (weekend working OK)",
          "KX = Kings Cross - Pancras Sq office small works", "SVC = service van / reactive", "WH = warehouse / stores (Barking)",
          "AL = annual leave", "SK = sick", "TRG = training", "COL = college", "OC = on call"]

wb = Workbook()
ws = wb.active
ws.title = "WC 24.02"
ws["A1"] = "VOLTEX ELECTRICAL SERVICES LTD - LABOUR ALLOCATION - W/C 24/02/2025"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Rev 1 - issued Fri 21/02/2025"
ws.cell(row=4, column=1, value="Emp No").font = Font(bold=True)
ws.cell(row=4, column=2, value="Name").font = Font(bold=True)
for i, d in enumerate(DAYS):
    w = ws.cell(row=4, column=3 + i, value=d.strftime("%a"))
    w.font = Font(bold=True)
    w.alignment = Alignment(horizontal="center")
    c = ws.cell(row=5, column=3 + i, value=d)
    c.number_format = "dd-mmm"
    c.font = Font(bold=True)
    c.alignment = Alignment(horizontal="center")
    if i >= 5:
        w.fill = WK; c.fill = WK
ws.cell(row=4, column=10, value="Notes").font = Font(bold=True)
r = 6
hidden = []
for sec, people in SECTIONS:
    s = ws.cell(row=r, column=2, value=sec)
    s.font = Font(bold=True)
    for col in range(1, 11):
        ws.cell(row=r, column=col).fill = SEC
    r += 1
    for emp, name, cells in people:
        ws.cell(row=r, column=1, value=emp or None)
        ws.cell(row=r, column=2, value=name)
        for i, v in enumerate(cells.split()):
            v = None if v == "-" else v.replace("_", " ")
            c = ws.cell(row=r, column=3 + i, value=v)
            c.alignment = Alignment(horizontal="center")
            c.border = box
            if v in CODEFILL:
                c.fill = PatternFill("solid", fgColor=CODEFILL[v])
            elif i >= 5:
                c.fill = WK
        if "(LEFT)" in name:
            hidden.append(r)
        r += 1
    r += 0
first, last = 6, r - 1
notes = {"FLYNN, Connor": "Connor AL Fri - booked on HR system", "DUFFY, Sean": "18th Ed update Mon-Tue (Brixton)",
         "ADEYEMI, Tunde (Sup)": "Sat = hotel weekend shift"}
for row in range(first, last + 1):
    nm = ws.cell(row=row, column=2).value
    if nm in notes:
        ws.cell(row=row, column=10, value=notes[nm])
r += 1
for label, code in (("Heads CW", "CW*"), ("Heads SH", "SH*")):
    ws.cell(row=r, column=2, value=label).font = Font(italic=True)
    for i in range(7):
        col = chr(ord("C") + i)
        ws.cell(row=r, column=3 + i, value='=COUNTIF(%s%d:%s%d,"%s")' % (col, first, col, last, code)).font = Font(italic=True)
    r += 1
r += 1
ws.cell(row=r, column=2, value="KEY").font = Font(bold=True)
for i, l in enumerate(LEGEND, 1):
    ws.cell(row=r + i, column=2, value=l)
for h in hidden:
    ws.row_dimensions[h].hidden = True
ws.column_dimensions["A"].hidden = True
ws.column_dimensions["B"].width = 26
for i in range(7):
    ws.column_dimensions[chr(ord("C") + i)].width = 13
ws.column_dimensions["J"].width = 40
ws.freeze_panes = "C6"

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Labour Allocation WC 24.02.25.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-electricians-grid-01", "--headless",
                "--convert-to", "xls", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "Labour Allocation WC 24.02.25.xls"), OUT)
shutil.rmtree(tmp)

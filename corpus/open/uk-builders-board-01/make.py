# General builder, Reading: one tab per site, days down, trades across; plus a phone list tab
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Site Labour WC 12-01-26.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
HDR = PatternFill("solid", fgColor="FFC000")
SAT = PatternFill("solid", fgColor="EDEDED")
COLS = ["Day", "Site Mgr", "Brickwork", "Carpentry", "Labour", "Subcontractors", "Notes"]
DAYS = ["Mon 12/01", "Tue 13/01", "Wed 14/01", "Thu 15/01", "Fri 16/01", "Sat 17/01"]
SITES = {
    "Caversham": ("Caversham - Plots 1-3 new build, Priest Hill", [
        ["Mark / Stuart (visit am)", "Shaun, Karl, Ollie", "Wes", "Liam, Tyler, Mick", None, "Scaffold up Plot 2. Mick - dumper"],
        ["Mark", "Shaun, Karl, Ollie", "Wes", "Liam, Tyler, Mick", "Kowalski Roofing", None],
        ["Mark", "Shaun, Karl", "Wes, Ravi", "Liam, Tyler", "Kowalski Roofing", "Ollie A/L"],
        ["Mark", "Shaun, Karl, Ollie", "Wes, Ravi", "Liam", "Kowalski Roofing", "Tyler - CSCS course"],
        ["Mark", "Shaun, Karl, Ollie", "Wes, Ravi", "Liam, Tyler", None, "Brick delivery 7:30"],
        [None, "Shaun, Karl (O/T)", None, None, None, "Sat O/T - gable Plot 3"],
    ]),
    "Tilehurst": ("Tilehurst Surgery - refurb (surgery stays open)", [
        ["Darren / Stuart (pm)", None, "Gav, Jordan (app)", "Nathan", "Apex Plastering x2", "Quiet work only 8-10am"],
        ["Darren", None, "Gav, Jordan (app)", "Nathan", "Apex Plastering x2; K. Bhatti Electrical", None],
        ["Darren", None, "Gav, Jordan (app)", None, "Apex Plastering x2", None],
        ["Darren / Stuart (pm)", None, "Gav", "Nathan", "K. Bhatti Electrical", "Jordan - college (day release)"],
        ["Darren", None, "Gav, Jordan (app)", "Nathan, Agency lab (tbc)", "Apex Plastering x2", "Skip exchange"],
        [None, None, None, None, None, None],
    ]),
    "Wokingham Rd": ("Wokingham Rd No. 212 - rear extension & loft", [
        ["Pete", None, "Ravi", "Aaron", None, "Skip swap am"],
        ["Pete / Stuart (site mtg 9am)", None, "Ravi", "Aaron", None, None],
        ["Pete", "Ollie", "Ravi", "Aaron, Mick (digger - footings)", None, "Footings - BC to inspect Thu"],
        ["Pete", "Ollie", None, "Aaron, Mick (digger - footings)", None, "Building control 10am"],
        ["Pete", None, None, "Aaron, Mick (digger - footings)", None, None],
        [None, None, None, None, None, None],
    ]),
}
PHONES = [("Stuart Mayes", "Contracts Manager", "07700 900411"), ("Mark Fenwick", "Site Manager", "07700 900412"),
          ("Darren Fox", "Site Manager", "07700 900413"), ("Pete Crisp", "Working foreman", "07700 900414"),
          ("Shaun Doyle", "Bricklayer", "07700 900415"), ("Karl Price", "Bricklayer", "07700 900416"),
          ("Ollie Dean", "Bricklayer", "07700 900417"), ("Wes Martin", "Carpenter", "07700 900418"),
          ("Ravi Singh", "Carpenter", "07700 900419"), ("Gav Long", "Carpenter", "07700 900420"),
          ("Jordan Lake", "Apprentice carpenter", "07700 900421"), ("Liam Cole", "Labourer", "07700 900422"),
          ("Tyler Hunt", "Labourer", "07700 900423"), ("Nathan Bird", "Labourer", "07700 900424"),
          ("Aaron Webb", "Labourer / groundworks", "07700 900425"), ("Mick Tanner", "Plant operator", "07700 900426"),
          ("Kowalski Roofing", "Sub - roofing", "0118 496 0101"), ("Apex Plastering", "Sub - plastering", "0118 496 0102"),
          ("K. Bhatti Electrical", "Sub - electrical", "0118 496 0103")]

wb = Workbook()
first = True
for tab, (title, rows) in SITES.items():
    ws = wb.active if first else wb.create_sheet()
    first = False
    ws.title = tab
    ws["A1"] = "FENWICK & FOX BUILDERS"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "Site: " + title
    ws["A2"].font = Font(bold=True)
    ws["E2"] = "W/C 12/01/26"
    ws["E2"].font = Font(bold=True)
    for i, h in enumerate(COLS, 1):
        c = ws.cell(row=4, column=i, value=h)
        c.font = Font(bold=True)
        c.fill = HDR
        c.border = box
    for r, (day, vals) in enumerate(zip(DAYS, rows), 5):
        ws.cell(row=r, column=1, value=day).border = box
        for j, v in enumerate(vals, 2):
            c = ws.cell(row=r, column=j, value=v)
            c.border = box
            c.alignment = Alignment(wrap_text=True, vertical="top")
            if day.startswith("Sat"):
                c.fill = SAT
        if day.startswith("Sat"):
            ws.cell(row=r, column=1).fill = SAT
    for col, w in zip("ABCDEFG", (12, 26, 22, 20, 32, 36, 34)):
        ws.column_dimensions[col].width = w
ws = wb.create_sheet("Phone list")
ws["A1"] = "Phone list (Jan 26)"
ws["A1"].font = Font(bold=True)
for r, (n, role, tel) in enumerate(PHONES, 3):
    ws.cell(row=r, column=1, value=n)
    ws.cell(row=r, column=2, value=role)
    ws.cell(row=r, column=3, value=tel)
ws.column_dimensions["A"].width = 24
ws.column_dimensions["B"].width = 24
wb.active = 0
wb.properties.created = datetime.datetime(2026, 1, 9, 16, 0)
wb.properties.modified = datetime.datetime(2026, 1, 11, 18, 30)
wb.save(OUT)

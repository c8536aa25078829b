# Groundworks contractor, Peterborough: weekly labour sheet, a new tab copied in front each week, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Labour 2025.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
HV, FG, EYE, YX = "Hampton Vale", "Fengate", "Eye", "Yaxley"
PEOPLE = [
    ("ROADS & SEWERS", None, None),
    ("Craig Bolton", "Ganger", HV), ("Wayne Fry", "", HV), ("Dean Kettle", "", HV), ("Aurimas Jankauskas", "", HV),
    ("Tomas Bartkus", "", HV), ("Gaz Millar", "", HV), ("Kyle Dunn", "", HV),
    ("DRAINAGE", None, None),
    ("Shane Cole", "Ganger", FG), ("Liam Ward", "", FG), ("Rob Quince", "", FG), ("Pawel Zajac", "", FG), ("Jordan Lilley", "", FG),
    ("FOOTINGS", None, None),
    ("Mark Peck", "Ganger", EYE), ("Ben Oakley", "", EYE), ("Sam Rudd", "", EYE),
    ("CAR PARK", None, None),
    ("Tony Hicks", "Ganger", YX), ("Jake Hicks", "", YX), ("Lewis Coe", "", YX),
    ("PLANT", None, None),
    ("Nigel Burr", "13T 360", HV), ("Chris Tandy", "Dumper / roller", YX),
    ("SUBBIES", None, None),
    ("Fenland Kerbs (sub)", "", None), ("Anglian Surfacing (sub)", "", None),
]
def week(default_days, exc, sat=None):
    grid = {}
    for name, role, home in PEOPLE:
        if role is None:
            continue
        cells = [home] * default_days + [None] * (5 - default_days) if home else [None] * 5
        cells.append(None)
        for k, v in exc.get(name, {}).items():
            cells[k] = v
        grid[name] = cells
    return grid
WEEKS = [
    ("w-c 24.02", datetime.date(2025, 2, 24), week(2, {"Nigel Burr": {0: FG, 1: FG}, "Anglian Surfacing (sub)": {0: HV}}), "DRAFT - not confirmed", []),
    ("w-c 17.02", datetime.date(2025, 2, 17), week(5, {
        "Wayne Fry": {1: "CPCS test", 2: "CPCS test"},
        "Aurimas Jankauskas": {0: "Sick"},
        "Nigel Burr": {2: FG, 3: "Fengate / Eye", 4: FG},
        "Chris Tandy": {2: "Yaxley am, Eye pm"},
        "Ben Oakley": {4: None},
        "Lewis Coe": {3: "Hol"},
        "Fenland Kerbs (sub)": {1: YX, 2: YX, 3: YX},
        "Anglian Surfacing (sub)": {4: HV, 5: "HV (O/T)"},
        "Craig Bolton": {5: "HV (O/T)"},
        "Gaz Millar": {5: "HV (O/T)"},
    }), "", [("Lewis Coe", "Lewis hol Thu-Fri"), ("Wayne Fry", "CPCS 360 test Tue-Wed, Sleaford"),
              ("Nigel Burr", "360 low-loader to Fengate Tue pm")]),
    ("w-c 10.02", datetime.date(2025, 2, 10), week(5, {"Kyle Dunn": {2: "Hol", 3: "Hol"}, "Jordan Lilley": {0: "Fengate / Yaxley"},
                                                       "Fenland Kerbs (sub)": {0: YX}}), "", []),
    ("w-c 03.02", datetime.date(2025, 2, 3), week(5, {"Rob Quince": {4: "Sick"}, "Sam Rudd": {1: None}}), "", []),
]
FILL = {"Sick": "FF9999", "Hol": "FFFF00", "CPCS test": "9BC2E6"}
wb = Workbook()
wb.remove(wb.active)
for tab, mon, grid, flag, notes in WEEKS:
    ws = wb.create_sheet(tab)
    days = [mon + datetime.timedelta(days=i) for i in range(6)]
    ws["A1"] = "NENE VALLEY GROUNDWORKS LTD - LABOUR"
    ws["A1"].font = Font(bold=True, size=13)
    ws["A2"] = "W/C " + mon.strftime("%d/%m/%Y") + ("   " + flag if flag else "")
    ws["A2"].font = Font(bold=True)
    heads = ["Name", "Role / plant"] + [d.strftime("%a %d") for d in days] + ["Notes"]
    for i, h in enumerate(heads, 1):
        c = ws.cell(row=4, column=i, value=h)
        c.font = Font(bold=True)
        c.fill = PatternFill("solid", fgColor="A9D08E")
        c.border = box
    r = 5
    nmap = dict(notes)
    for name, role, home in PEOPLE:
        if role is None:
            ws.cell(row=r, column=1, value=name).font = Font(bold=True, italic=True)
            r += 1
            continue
        ws.cell(row=r, column=1, value=name).border = box
        ws.cell(row=r, column=2, value=role or None).border = box
        for j, v in enumerate(grid[name]):
            c = ws.cell(row=r, column=3 + j, value=v)
            c.border = box
            if v in FILL:
                c.fill = PatternFill("solid", fgColor=FILL[v])
        if name in nmap:
            ws.cell(row=r, column=9, value=nmap[name])
        r += 1
    if tab == "w-c 17.02":
        r += 1
        ws.cell(row=r, column=1, value="OTHER").font = Font(bold=True)
        ws.cell(row=r, column=2, value="Thorney - soakaway test")
        ws.cell(row=r, column=5, value="?")
        r += 1
        ws.cell(row=r, column=1, value="Thurs - frost forecast, no concrete before 10")
    r += 1
    ws.cell(row=r, column=1, value="HV = Hampton Vale Ph 4 roads & sewers | Fengate = warehouse drainage | Eye = 6 plots footings | Yaxley = school car park")
    ws.column_dimensions["A"].width = 24
    ws.column_dimensions["B"].width = 16
    for col in "CDEFGH":
        ws.column_dimensions[col].width = 18
    ws.column_dimensions["I"].width = 36
for ws in wb.worksheets:
    ws.sheet_view.tabSelected = ws.title == "w-c 17.02"
wb.active = 1
wb.properties.created = datetime.datetime(2025, 1, 30, 8, 0)
wb.properties.modified = datetime.datetime(2025, 2, 17, 6, 45)
wb.save(OUT)

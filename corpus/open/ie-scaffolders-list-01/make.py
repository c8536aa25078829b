# Scaffolding contractor, Cork: weekly allocation list (one row per man per day), Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Allocation w-c 26.10.26.xlsx"
BA, AP, MA, CO, YD, OF = ("Ballincollig - Maglin Apts", "Airport Business Pk - Blk 4", "Mahon Point - re-clad",
                          "Cobh - church tower", "Yard (Little Island)", "Office")
DAYS = [datetime.date(2026, 10, 26) + datetime.timedelta(days=i) for i in range(5)]
CREWS = [
    ("1", BA, [("Donal Murphy", "C/H"), ("Cian O'Leary", "Scaffolder"), ("Barry Crowley", "Scaffolder"), ("Tadhg Sheehan", "Adv. scaffolder"), ("Rory Collins", "Labourer")]),
    ("2", AP, [("Fergal Buckley", "C/H"), ("Ciarán Lynch", "Scaffolder"), ("Noel Twomey", "Scaffolder"), ("Mark Hegarty", "Scaffolder"), ("Jason Kiely", "Labourer")]),
    ("3", MA, [("Gearóid Healy", "C/H"), ("Killian Desmond", "Scaffolder"), ("Seamus O'Callaghan", "Scaffolder"), ("Aidan Barry", "Scaffolder"), ("Conor Cotter", "Labourer")]),
    ("4", CO, [("Pádraig Mullins", "C/H"), ("Eoin Forde", "Scaffolder"), ("Diarmuid Kelleher", "Scaffolder"), ("Brian Walsh", "Labourer")]),
]
# (day index, name) -> list of (site, start, notes) replacing the crew default; [] = no row
EXC = {
    (2, "Cian O'Leary"): [("SICK", "", "")],
    (1, "Tadhg Sheehan"): [("SAFE PASS renewal", "", "Cork ETB")],
    (3, "Noel Twomey"): [(AP, "07:30", ""), (MA, "07:30", "help Gearóid with loading bay")],
    (4, "Aidan Barry"): [],
    (2, "Brian Walsh"): [("A/L", "", "")],
    (3, "Brian Walsh"): [("A/L", "", ""), (CO, "08:00", "")],
    (4, "Brian Walsh"): [("A/L", "", "")],
}
OTHERS = [
    ("Yard", "Mick Horgan", "Driver", [None, [(BA, "07:00", "tube x 200"), (CO, "11:30", "boards")], [(AP, "07:00", "")], [(MA, "07:00", "hoist bits")], [(YD, "07:00", "")]]),
    ("Yard", "Timmy O'Mahony", "Driver", [None, [(YD, "07:00", "")], [(YD, "07:00", "")], [(CO, "07:30", "")], [(BA, "07:00", "")]]),
    ("Yard", "Jer Cronin", "Yardman", [None, [(YD, "07:30", "")], [(YD, "07:30", "")], [(YD, "07:30", "")], [(YD, "07:30", "")]]),
    ("Mgmt", "Liam Dorgan", "Contracts Mgr", [None, [(OF, "08:30", "")], [(OF, "08:30", ""), (MA, "14:00", "site meeting w/ client")], [(OF, "08:30", "")], [(OF, "08:30", "")]]),
    ("Mgmt", "Niall Coughlan", "Inspector", [[(MA, "10:00", "post-storm inspection - BH call-out")],
                                             [(BA, "08:00", "TG20 inspection"), (AP, "11:00", ""), (MA, "14:00", "")],
                                             [(CO, "09:00", "")], [(BA, "08:00", ""), (AP, "12:00", "")], [(MA, "08:00", "")]]),
    ("Sub", "Munster Hoists (sub)", "Hoist", [None, None, [(MA, "07:30", "install")], [(MA, "07:30", "commission")], None]),
    ("Sub", "Kerry Labour Hire (agency)", "2 x labourers", [None, [(BA, "07:30", "")], [(BA, "07:30", "")], [(BA, "07:30", "")], [(BA, "07:30", "")]]),
]
rows = []
for i, d in enumerate(DAYS):
    if i == 0:
        rows.append((d, "", "ALL", "", "OCTOBER BANK HOLIDAY - NO WORK", "", "Yard closed"))
    for crew, site, men in CREWS:
        for name, role in men:
            if i == 0:
                continue
            entries = EXC.get((i, name), [(site, "07:30", "")])
            for s, st, note in entries:
                rows.append((d, crew, name, role, s, st, note))
    for crew, name, role, plan in OTHERS:
        for s, st, note in (plan[i] or []):
            rows.append((d, crew, name, role, s, st, note))
    if i == 4:
        rows.append((d, "", "TBC", "", "Douglas - 2 houses, chimney scaffs", "08:00", "need 2 + wagon"))
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Allocation"
ws["A1"] = "LEESIDE SCAFFOLDING LTD - WEEKLY ALLOCATION"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week commencing 26/10/2026"
heads = ["Date", "Crew", "Name", "Role", "Site", "Start", "Notes"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="F8CBAD")
    c.border = box
r = 5
for d, crew, name, role, s, st, note in rows:
    vals = [datetime.datetime(d.year, d.month, d.day), crew or None, name, role or None, s, st or None, note or None]
    for i, v in enumerate(vals, 1):
        c = ws.cell(row=r, column=i, value=v)
        c.border = box
        if i == 1:
            c.number_format = "ddd dd/mm/yyyy"
    if s in ("SICK", "A/L") or s.startswith(("SAFE PASS", "OCTOBER")):
        for col in range(1, 8):
            ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="FFF2CC")
    r += 1
ws.auto_filter.ref = "A4:G%d" % (r - 1)
ws.freeze_panes = "A5"
for col, w in zip("ABCDEFG", (16, 6, 26, 18, 36, 7, 36)):
    ws.column_dimensions[col].width = w
wb.properties.created = datetime.datetime(2026, 10, 22, 14, 0)
wb.properties.modified = datetime.datetime(2026, 10, 23, 16, 20)
wb.save(OUT)

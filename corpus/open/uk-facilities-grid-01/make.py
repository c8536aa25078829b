# FM contractor, Cardiff: weekly staff deployment for all contracts, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Deployment WC 31.08.2026.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
MON = datetime.date(2026, 8, 31)
DAYS = [MON + datetime.timedelta(days=i) for i in range(7)]
T = "08-16:30"
W = "✓"
SECTIONS = [
    ("CARDIFF GATE BUSINESS PARK (CGBP)", "CGBP", [
        ("Gareth Pugh", "Site Manager", "BH T T T T . ."),
        ("Rhian Thomas", "Admin", "BH T T T T . ."),
        ("Dewi Price", "Engineer", "BH T T T T . ."),
        ("Lloyd Jenkins", "Engineer", "BH T T T T . ."),
        ("Owain Bevan", "Engineer", "BH AL AL AL AL . ."),
        ("Carys Morgan", "Engineer", "BH T S T T . ."),
        ("Ieuan Davies", "Engineer", "BH T T T T . ."),
        ("Aled Rees", "Handyman", "BH T T T 08-12 . ."),
        ("Craig Powell", "Handyman", "BH T . T T . ."),
        ("Siân Harries", "Porter", "BH T T T T . ."),
        ("Jason Lewis", "Porter", "BH T T T T . ."),
        ("Bethan Hughes", "Cleaning Sup", "BH T T T T . ."),
    ]),
    ("ST TEILO HOSPITAL - PFI (STH)  24/7", "STH", [
        ("Rhys Evans", "Shift Eng", "D D D D OFF OFF OFF"),
        ("Mared Griffiths", "Shift Eng", "D D D D OFF OFF OFF"),
        ("Huw Watkins", "Shift Eng", "D D D D OFF OFF OFF"),
        ("Kelly Edwards", "Shift Eng", "D D D D OFF OFF OFF"),
        ("Tomos Parry", "Shift Eng", "OFF OFF OFF D D D D"),
        ("Geraint Phillips", "Shift Eng", "OFF OFF OFF D D D D"),
        ("Emma Roberts", "Shift Eng", "OFF OFF OFF D D D D"),
        ("Dylan James", "Shift Eng", "OFF OFF OFF D D D D"),
        ("Nia Williams", "Shift Eng", "N N N N OFF OFF OFF"),
        ("Steffan Rowlands", "Shift Eng", "N N N N OFF OFF OFF"),
        ("Ffion Lloyd", "Shift Eng", "N N N N OFF OFF OFF"),
        ("Marc Owen", "Shift Eng", "N N N N OFF OFF OFF"),
        ("Hannah Prosser", "Shift Eng", "OFF OFF OFF N N N N"),
        ("Iwan Jones", "Shift Eng", "OFF OFF OFF N N N N"),
        ("Paul Sheppard", "Shift Eng", "OFF OFF OFF N N N N"),
        ("Lisa Vaughan", "Shift Eng", "OFF OFF OFF S N N N"),
    ]),
    ("CAPITAL QUARTER OFFICES (CQ)", "CQ", [
        ("Tom Ashworth", "Building Mgr", "BH W W W W . ."),
        ("Sarah Lane", "Receptionist", "BH W W W W . ."),
        ("Mike Dunn", "Engineer", "BH W W Training_-_IOSH W . ."),
        ("Ravi Mehta", "Engineer", "BH W S W W . ."),
        ("Jo Pike", "Engineer", "BH W W W W . ."),
        ("Gethin Ball", "Handyman", "BH W W W W . ."),
        ("Amy Ford", "Receptionist", "BH AL AL AL AL . ."),
        ("Rob Chard", "Porter", "BH W W W W . ."),
    ]),
    ("MOBILE TEAM (REACTIVE / PPM)", "MOB", [
        ("Kev Flynn", "Mobile Eng", "BH Celtic_Lakes Celtic_Lakes Celtic_Lakes Celtic_Lakes . ."),
        ("Darren Cole", "Mobile Eng", "BH Waterton Waterton Waterton Waterton . ."),
        ("Andy Marsh", "Mobile Eng", "BH Barry_Dock Celtic_Lakes_/_Waterton Barry_Dock Barry_Dock . ."),
        ("Neil Parr", "Mobile Eng", "BH Llantrisant_DC Llantrisant_DC Barry_Dock_am,_CQ_pm Llantrisant_DC . ."),
        ("Chris Yates", "Mobile Eng", "BH CGBP CGBP CGBP TOIL OC OC"),
        ("Wayne Bird", "Mobile Eng", "BH Llantrisant_DC Llantrisant_DC Llantrisant_DC Llantrisant_DC . ."),
        ("Phil Ross", "Mobile Eng", "BH Waterton Waterton Waterton AL . ."),
        ("Liam Hart", "Mobile Eng", "BH Barry_Dock Barry_Dock Barry_Dock Barry_Dock . ."),
        ("Sam Carey", "Mobile Eng (app)", "BH College Celtic_Lakes Celtic_Lakes Celtic_Lakes . ."),
        ("Jon Tait", "Mobile Eng", "BH STH STH STH STH . ."),
    ]),
    ("HELPDESK (HQ, Pontprennau)", "HD", [
        ("Lowri Jenkins", "Helpdesk", "OC W W W W . ."),
        ("Zoe Price", "Helpdesk", "BH W W W W . ."),
        ("Mark Boyce", "Helpdesk Sup", "BH W W W W . ."),
        ("Gemma Hale", "Helpdesk", "BH W W W W . ."),
    ]),
    ("SPECIALIST SUBCONTRACTORS", "", [
        ("Taff Lifts (sub)", "Lift maintenance", ". . CGBP STH . . ."),
        ("AquaSafe Water Hygiene (sub)", "Legionella", ". CQ . . STH . ."),
    ]),
]
NOTES = {"Rhys Evans": "Rhys - AL Thu/Fri (approved 14/08)", "Lisa Vaughan": "Sick Thu - cover from bank staff?",
         "Chris Yates": "On call w/e", "Lowri Jenkins": "On call BH Mon", "Aled Rees": "Half day Fri"}
FILLS = {"BH": "D9D9D9", "AL": "FFFF00", "TOIL": "FFE699", "S": "FF9999", "OFF": "EDEDED", "N": "B4C6E7", "OC": "E2EFDA"}
wb = Workbook()
ws = wb.active
ws.title = "Deployment"
ws["A1"] = "CYMRU FACILITIES SERVICES - STAFF DEPLOYMENT"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week commencing Mon 31/08/2026 (Summer Bank Holiday)"
ws["A2"].font = Font(bold=True)
heads = ["Name", "Role", "Contract"] + [d.strftime("%a %d/%m") for d in DAYS] + ["Notes"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True, color="FFFFFF")
    c.fill = PatternFill("solid", fgColor="1F4E78")
    c.border = box
r = 5
for title, code, rows in SECTIONS:
    s = ws.cell(row=r, column=1, value=title)
    s.font = Font(bold=True)
    for col in range(1, 12):
        ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="DDEBF7")
    r += 1
    for name, role, cells in rows:
        ws.cell(row=r, column=1, value=name).border = box
        ws.cell(row=r, column=2, value=role).border = box
        ws.cell(row=r, column=3, value=code or None).border = box
        for j, v in enumerate(cells.split()):
            v = {".": None, "T": T, "W": W}.get(v, v)
            if v:
                v = v.replace("_", " ")
            c = ws.cell(row=r, column=4 + j, value=v)
            c.border = box
            c.alignment = Alignment(horizontal="center")
            if v in FILLS:
                c.fill = PatternFill("solid", fgColor=FILLS[v])
        if name in NOTES:
            ws.cell(row=r, column=11, value=NOTES[name])
        r += 1
r += 1
KEY = ["KEY:  08-16:30 / ✓ = on own contract site all day    D = day shift 07:00-19:00    N = night shift 19:00-07:00",
       "OFF = rota rest day    BH = bank holiday    AL = annual leave    S = sick    TOIL = time off in lieu    OC = on call (not on site)",
       "Mobile sites: Celtic Lakes (Newport), Waterton (Bridgend), Llantrisant DC, Barry Dock, CGBP, CQ, STH"]
for k in KEY:
    ws.cell(row=r, column=1, value=k)
    r += 1
ws.column_dimensions["A"].width = 30
ws.column_dimensions["B"].width = 16
ws.column_dimensions["C"].width = 9
for i in range(7):
    ws.column_dimensions[chr(ord("D") + i)].width = 22
ws.column_dimensions["K"].width = 34
ws.freeze_panes = "D5"
wb.properties.created = datetime.datetime(2026, 8, 24, 9, 0)
wb.properties.modified = datetime.datetime(2026, 8, 28, 16, 30)
wb.save(OUT)

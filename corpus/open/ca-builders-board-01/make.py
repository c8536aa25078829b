#!/usr/bin/python3
# Northcrest Homes, GTA: weekly site board (days down, sites across) kept in Excel by the site coordinator.
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side
from openpyxl.utils import get_column_letter as L

wb = Workbook()
ws = wb.active
ws.title = "Wk 21"
bold = Font(bold=True)
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
hdr = PatternFill("solid", fgColor="FFFCE4D6")
stat = PatternFill("solid", fgColor="FFA6A6A6")
need = PatternFill("solid", fgColor="FFFF0000")

ws["A1"] = "NORTHCREST HOMES LTD. - SITE BOARD"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "Week 21: 2026-05-18 to 2026-05-23"
ws["A2"].font = bold
ws["H2"] = "updated 2026-05-15 (Fri) - G.W."

sites = ["Oakville - Lot 41, 18 Maple Crest", "Mississauga - Erin Mills townhomes Blk C", "Vaughan - 9 Ridgeview (custom)",
         "Etobicoke - Kingsway reno", "Brampton - Mount Pleasant semis Lots 7-8", "Shop / Yard (Concord)",
         "OFF / VACATION", "Total on site"]
ws.cell(row=4, column=1, value="Day").font = bold
for i, s in enumerate(sites):
    c = ws.cell(row=4, column=2 + i, value=s)
    c.font = bold; c.fill = hdr; c.border = box; c.alignment = Alignment(wrap_text=True, vertical="top")

NL = "\n"
OK_base = ["Tony M.", "Paulo S.", "Andre B.", "Jordan B.", "Omar H."]
EM_base = ["Amanda (super)", "Carlos R.", "Dmitri K.", "Kev B.", "Sean O.", "Luis H.", "Brandon L.", "Jesse M."]
VA_base = ["Big Mike", "Mike D.", "Raj S.", "Kyle F."]
KW_base = ["Jason P.", "Greg N.", "Vito E.", "Manny C."]
BR_base = ["Nate C.", "Ray D.", "Emeka O.", "Chris L.", "Tyler M.", "Ethan W.", "Dylan R."]
SH = ["Stan K.", "Bill H. (deliveries)"]

def minus(lst, *names):
    return [x for x in lst if x not in names]

rows = [
    ("Mon 2026-05-18", None),
    ("Tue 2026-05-19", [["Frank (super)"] + OK_base, EM_base, ["Gord (super)"] + VA_base + ["Carlos R."], KW_base,
                         minus(BR_base, "Tyler M."), SH, ["Tyler M. - sick"]]),
    ("Wed 2026-05-20", [OK_base, minus(EM_base, "Dmitri K."), VA_base, ["Gord (super)"] + KW_base + ["Brothers Drywall (sub)"],
                         ["Frank (super)"] + BR_base, SH, ["Emeka O. - WSIB appt 8-10am"]]),
    ("Thu 2026-05-21", [["Frank (super)"] + OK_base + ["Big Mike", "Mike D.", "Raj S.", "Kyle F.", "(wall lift)"], EM_base,
                         ["NEED 3 FRAMERS"], ["Gord (super)"] + KW_base + ["Brothers Drywall (sub)"],
                         minus(BR_base, "Chris L.") + ["GTA Roofing (sub)"], SH, ["Chris L. - vac"]]),
    ("Fri 2026-05-22", [OK_base, EM_base, ["Gord (super)"] + VA_base, KW_base + ["Brothers Drywall (sub)"],
                         ["Frank (super)"] + minus(BR_base, "Chris L."), SH, ["Jason P. - vac", "Chris L. - vac"]]),
    ("Sat 2026-05-23", [None, ["Sat 7-12 (OT): Carlos R., Kev B., Luis H."], None, None, None, None, None]),
]
r = 5
for label, cells in rows:
    ws.cell(row=r, column=1, value=label).font = bold
    ws.cell(row=r, column=1).border = box
    if cells is None:
        ws.merge_cells(start_row=r, start_column=2, end_row=r, end_column=9)
        c = ws.cell(row=r, column=2, value="VICTORIA DAY - STAT HOLIDAY - ALL SITES CLOSED")
        c.font = bold; c.alignment = Alignment(horizontal="center"); c.fill = stat
        ws.row_dimensions[r].height = 22
    else:
        total = 0
        for i, names in enumerate(cells):
            if names:
                c = ws.cell(row=r, column=2 + i, value=NL.join(names))
                c.alignment = Alignment(wrap_text=True, vertical="top")
                if names == ["NEED 3 FRAMERS"]:
                    c.fill = need; c.font = Font(bold=True, color="FFFFFFFF")
                if i < 6:
                    total += sum(1 for n in names if not n.startswith("(") and not n.startswith("NEED") and "(sub)" not in n)
            ws.cell(row=r, column=2 + i).border = box
        if label.startswith("Sat"):
            total = 3
        ws.cell(row=r, column=9, value=total).border = box
        ws.row_dimensions[r].height = 135
    r += 1

# staff list at the right
ws.cell(row=4, column=11, value="CREW LIST").font = bold
ws.cell(row=4, column=12, value="Trade").font = bold
crew = [("Frank Russo", "Site super"), ("Amanda Clarke", "Site super"), ("Gord Wilson", "Site super"),
        ("Carlos Reyes", "Framer"), ("Tony Marino", "Framer"), ("Dmitri Kozlov", "Framer"), ("Raj Sidhu", "Framer"),
        ("Kevin Boateng", "Framer"), ("Mike Tran (Big Mike)", "Framer"), ("Mike Dawson", "Framer"), ("Paulo Silva", "Framer"),
        ("Andre Baptiste", "Framer"), ("Sean O'Connell", "Framer"), ("Luis Herrera", "Framer"), ("Jordan Blake", "Framer"),
        ("Jason Park", "Carpenter"), ("Greg Novak", "Carpenter"), ("Vito Esposito", "Carpenter"), ("Nate Campbell", "Carpenter"),
        ("Ray Dufour", "Carpenter"), ("Emeka Obi", "Carpenter"), ("Chris Lam", "Carpenter"), ("Tyler Moss", "Carpenter"),
        ("Omar Hassan", "Labourer"), ("Brandon Lee", "Labourer"), ("Jesse Martin", "Labourer"), ("Kyle Fraser", "Labourer"),
        ("Manny Cruz", "Labourer"), ("Ethan Wright", "Labourer"), ("Dylan Roy", "Labourer"),
        ("Stan Kowalski", "Shop"), ("Bill Hughes", "Driver")]
for i, (n, tr) in enumerate(crew):
    ws.cell(row=5 + i, column=11, value=n)
    ws.cell(row=5 + i, column=12, value=tr)

ws.column_dimensions["A"].width = 16
for i in range(8):
    ws.column_dimensions[L(2 + i)].width = 22
ws.column_dimensions["I"].width = 9
ws.column_dimensions["K"].width = 22
ws.column_dimensions["L"].width = 11
wb.save("Site Board Wk21 2026.xlsx")

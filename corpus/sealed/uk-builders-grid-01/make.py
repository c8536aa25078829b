# Small builder, Guildford: week sheet in Excel, cancelled bookings struck through rather than deleted
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "WEEK SHEET 24-05.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
HEAD = ["", "Rate", "Mon 24th", "Tue 25th", "Wed 26th", "Thu 27th", "Fri 28th", "Notes"]
ROWS = [
    ("Lee", 220, ["Shalford", "Shalford", "Shalford", "Shalford", "Shalford"], ""),
    ("Phil", 200, ["Shalford", "Shalford", "Merrow", "Merrow", "Merrow"], ""),
    ("Dan", 200, ["Merrow", "Merrow", "Merrow", "Merrow / Cranleigh", "Merrow"], ""),
    ("Kris", 190, ["Cranleigh", "Cranleigh", "~Godalming wall", "Cranleigh", "Hol"], ""),
    ("Josh (lab)", 120, ["Shalford", "Godalming wall", "Godalming wall", "~Godalming wall", "Shalford"], "Josh Thu -> Shalford instead"),
    ("Andy (sparky - sub)", None, [None, "Merrow", None, "Cranleigh", None], "1st fix Merrow Tue"),
    ("Sam (plumber - sub)", None, ["Cranleigh", None, None, None, "Cranleigh"], ""),
]
wb = Workbook()
ws = wb.active
ws.title = "Week"
ws["A1"] = "HOLLINS BUILDING & RENOVATION"
ws["A1"].font = Font(bold=True, size=14)
ws["A2"] = "W/C 24th May 2027"
ws["A2"].font = Font(bold=True)
for i, h in enumerate(HEAD, 1):
    c = ws.cell(row=4, column=i, value=h or None)
    c.font = Font(bold=True)
    c.border = box
    c.fill = PatternFill("solid", fgColor="FCE4D6")
r = 5
for name, rate, cells, note in ROWS:
    ws.cell(row=r, column=1, value=name).border = box
    rc = ws.cell(row=r, column=2, value=rate)
    rc.number_format = '"£"#,##0'
    for j, v in enumerate(cells, 3):
        strike = bool(v) and v.startswith("~")
        c = ws.cell(row=r, column=j, value=v[1:] if strike else v)
        c.border = box
        if strike:
            c.font = Font(strike=True, color="FF0000")
        if v == "Hol":
            c.fill = PatternFill("solid", fgColor="FFFF00")
    ws.cell(row=r, column=8, value=note or None).border = box
    r += 1
r += 1
ws.cell(row=r, column=1, value="Deliveries").font = Font(bold=True)
ws.cell(row=r, column=4, value="Skip swap Shalford")
ws.cell(row=r, column=5, value="Velux x2 Merrow")
r += 2
ws.cell(row=r, column=1, value="Shalford = 7 Kings Rd, kitchen extension   Merrow = 22 Boxgrove Ave, loft   "
                                "Cranleigh = Flat 3, The Maltings, bathroom   Godalming wall = 5 Station Rd, garden wall")
ws.cell(row=r + 1, column=1, value="Godalming wall Wed - Kris not needed, Josh on his own. Red line = cancelled.")
ws.cell(row=r + 2, column=1, value="Mon 31st BANK HOL")
ws.column_dimensions["A"].width = 22
ws.column_dimensions["B"].hidden = True
for col in "CDEFG":
    ws.column_dimensions[col].width = 20
ws.column_dimensions["H"].width = 30
wb.properties.created = datetime.datetime(2027, 5, 21, 16, 0)
wb.properties.modified = datetime.datetime(2027, 5, 24, 6, 50)
wb.save(OUT)

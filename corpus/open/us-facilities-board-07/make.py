# Southern Crescent Facility Services - weekly site board (sites down, days across), Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Board 11-24"
thin = Side(style="thin", color="FF7F7F7F")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

ws["A1"] = "SOUTHERN CRESCENT FACILITY SERVICES - TECH ASSIGNMENT BOARD"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week of 11/24/2025  (Thanksgiving week)"
ws["A2"].font = Font(bold=True)
ws["F2"] = "Rev 2 - 11/21"
hdr = ["SITE", "Mon 11/24", "Tue 11/25", "Wed 11/26", "Thu 11/27", "Fri 11/28"]
ws.append([])
ws.append(hdr)
for c in ws[4]:
    c.font = Font(bold=True, color="FFFFFFFF"); c.fill = PatternFill("solid", fgColor="FF305496"); c.border = box
ws["E4"] = "Thu 11/27 THANKSGIVING"
ws["F4"] = "Fri 11/28 HOLIDAY"

rows = [
    ("Peachtree Center Twr 2", "Adams, Baptiste, Carter", "Adams, Baptiste, Carter, Coleman", "Adams, Baptiste, Carter"),
    ("Emory Midtown MOB", "Dupree, Ellison, Okoye", "Dupree, Ellison, Okoye", "Dupree, Ellison, Okoye"),
    ("Cobb Library - Main", "Fontaine", "Fontaine", "Fontaine, Tillman"),
    ("Perimeter Pointe Office Park", "D. Harris, Ibeh, Jackson", "D. Harris, Ibeh, Jackson, T. Harris", "D. Harris, Ibeh, Jackson"),
    ("Westside Lofts HOA", "Kim, Lowery", "Kim, Lowery", "Lowery"),
    ("Fulton Co. Bus Depot", "Mensah, Nolan, Pruitt", "Mensah, Nolan, Pruitt", "Mensah, Nolan, Pruitt"),
    ("Buckhead Plaza", "Quarles, Reyes, Stokes", "Quarles, Reyes, Stokes", "Quarles, Reyes, Stokes, Underwood"),
    ("Decatur City Hall", "Tillman, Underwood", "Tillman, Underwood", "boiler startup - NEED 2"),
    ("Sandy Springs Rec Ctr", "ON HOLD - waiting on RTU parts", "ON HOLD", "ON HOLD"),
    ("PM Route - South", "Xiong, Young", "Xiong, Young", "Xiong, Young"),
    ("PM Route - North", "Zamora, Bell", "Zamora, Bell", "Zamora, Bell, Okoye"),
    ("Shop / Warehouse", "", "Vance, Whitfield", "Vance, Whitfield, Coleman, T. Harris"),
    ("TRAINING - NFPA 70E (classroom at shop)", "Vance, Whitfield, Coleman, T. Harris", "", ""),
]
first = ws.max_row + 1
for r in rows:
    ws.append(list(r) + ["", ""])
ws.cell(first + 1, 6, "Okoye - emergency gen test (OT)")
last = ws.max_row
ws.merge_cells(start_row=first, start_column=5, end_row=last, end_column=5)
ws.cell(first, 5, "THANKSGIVING\nOFFICE CLOSED")
ws.cell(first, 5).alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
ws.cell(first, 5).font = Font(bold=True, size=14)
ws.cell(first, 5).fill = PatternFill("solid", fgColor="FFF8CBAD")
ws.append(["OUT (PTO / sick)", "Greene - PTO", "Greene - PTO, Mensah - sick", "Greene - PTO", "", "ALL - holiday"])
ws.append(["ON CALL", "Pruitt", "Pruitt", "Pruitt", "Pruitt", "Nolan"])
for r in range(first, ws.max_row + 1):
    for c in range(1, 7):
        ws.cell(r, c).border = box
        if c != 5 or r > last:
            ws.cell(r, c).alignment = Alignment(wrap_text=True, vertical="top")
    ws.cell(r, 1).font = Font(bold=True)
for r in (ws.max_row - 1, ws.max_row):
    for c in range(1, 7):
        ws.cell(r, c).fill = PatternFill("solid", fgColor="FFEDEDED")
ws.append([])
ws.append(["Wed: early release 12:00 for the holiday. Fri: holiday, on-call only unless listed."])
ws.append(["Sandy Springs stays ON HOLD until Trane confirms ship date."])
ws.column_dimensions["A"].width = 34
for col in "BCDEF":
    ws.column_dimensions[col].width = 30

t = wb.create_sheet("Tech List")
t.append(["Last, First", "Cell", "Trade", "Van"])
techs = [("Adams, Marcus", "HVAC"), ("Baptiste, Jean", "General"), ("Carter, Leon", "Electrical"),
         ("Dupree, Andre", "HVAC"), ("Ellison, Ray", "Plumbing"), ("Fontaine, Michelle", "General"),
         ("Greene, Tasha", "General"), ("Harris, Darnell", "HVAC"), ("Harris, Tonya", "General"),
         ("Ibeh, Chidi", "Electrical"), ("Jackson, Kevin", "General"), ("Kim, Daniel", "Plumbing"),
         ("Lowery, Beth", "General"), ("Mensah, Kofi", "HVAC"), ("Nolan, Patrick", "Electrical"),
         ("Okoye, Emeka", "Electrical"), ("Pruitt, Wayne", "HVAC"), ("Quarles, Denise", "General"),
         ("Reyes, Gabriel", "Plumbing"), ("Stokes, Jamal", "General"), ("Tillman, Greg", "HVAC"),
         ("Underwood, Karen", "General"), ("Vance, Troy", "Shop"), ("Whitfield, Cal", "Shop"),
         ("Xiong, Tou", "HVAC"), ("Young, Brittany", "General"), ("Zamora, Luis", "HVAC"),
         ("Bell, Jerome", "Electrical"), ("Coleman, Ashley", "General")]
for i, (n, tr) in enumerate(techs):
    t.append([n, "404-555-%04d" % (1100 + i * 7), tr, "V-%02d" % (i + 1) if tr != "Shop" else "shop truck"])
t.column_dimensions["A"].width = 22
wb.save("Tech Board - Wk of 11-24-25.xlsx")


# --- pin zip timestamps and document dates so every run writes the same bytes ---
def _pin(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename)) for i in z.infolist()]
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in items:
            if name == "docProps/core.xml":
                data = re.sub(rb"(<dcterms:(?:created|modified)[^>]*>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin("Tech Board - Wk of 11-24-25.xlsx", "2025-11-21T20:30:00Z")

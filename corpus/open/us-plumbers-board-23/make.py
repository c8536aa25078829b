# Gulf Coast Plumbing - weekly board, new-construction and service/remodel side by side on one sheet, Excel.
import openpyxl
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Board"
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
ws["A1"] = "GULF COAST PLUMBING - WEEKLY BOARD - 9/29 - 10/3/2025"
ws["A1"].font = Font(bold=True, size=14)
DAYS = ["Mon 9/29", "Tue 9/30", "Wed 10/1", "Thu 10/2", "Fri 10/3"]
left = [
    ("Westshore Yards Bldg 3 - topout", "Marcus, Tre, Juan", "Marcus, Tre, Juan, Bill", "Marcus, Tre, Juan, Bill + Ivan, Cole, Pete",
     "Marcus, Tre, Juan, Bill", "Marcus, Tre, Juan, Bill"),
    ("Brandon Lakes lots 41-48 - slab rough", "Eddie, Wes", "Eddie, Wes", "Eddie, Wes", "Eddie", "Eddie, Wes"),
    ("Riverview Elem. addn - underground", "Ivan, Cole, Pete", "Ivan, Cole, Pete", "ON HOLD (county inspector)",
     "Ivan, Cole, Pete", "Ivan, Cole, Pete"),
]
right = [
    ("Service (vans 2, 5, 6)", "Kim, Dustin, Rafa", "Kim, Dustin, Rafa", "Kim, Dustin, Rafa", "Kim, Dustin, Rafa", "Kim, Dustin, Rafa"),
    ("Hyde Park remodel - Castellano master bath", "Nick", "Nick", "Nick", "Nick", "Nick, Ollie, Gus"),
    ("Seminole Hts repipe - Bauer", "Ollie, Gus", "Ollie, Gus", "Ollie, Gus", "Ollie, Gus", "final insp 9am - need 1 to meet inspector"),
]
def block(col0, title, rows, out):
    c = ws.cell(3, col0, title)
    c.font = Font(bold=True, color="FFFFFFFF")
    for i in range(6):
        ws.cell(3, col0 + i).fill = PatternFill("solid", fgColor="FF2F5597")
    ws.cell(4, col0, "JOB").font = Font(bold=True)
    for i, d in enumerate(DAYS):
        ws.cell(4, col0 + 1 + i, d).font = Font(bold=True)
    r = 5
    for row in rows:
        for i, v in enumerate(row):
            cell = ws.cell(r, col0 + i, v)
            cell.alignment = Alignment(wrap_text=True, vertical="top")
        r += 1
    ws.cell(r, col0, "OUT").font = Font(bold=True)
    for i, v in enumerate(out):
        ws.cell(r, col0 + 1 + i, v)
    for rr in range(4, r + 1):
        for i in range(6):
            ws.cell(rr, col0 + i).border = box
    return r
block(1, "NEW CONSTRUCTION", left, ["Bill - PTO", "", "", "", ""])
block(8, "SERVICE / REMODEL", right, ["", "", "", "Kim - dr appt 8-10, in after", ""])
ws["A11"] = "Men on NC:"
ws["B11"], ws["C11"], ws["D11"], ws["E11"], ws["F11"] = 8, 9, 9, 8, 9
ws["H11"] = "Men on SVC/REM:"
ws["I11"], ws["J11"], ws["K11"], ws["L11"], ws["M11"] = 6, 6, 6, 6, 6
ws["A13"] = "Riverview on hold Wed until county signs off underground - crew to Westshore."
ws["A14"] = "Bauer final: city inspector window 9-11, someone has to be there w/ ladder."
ws.column_dimensions["A"].width = 34
ws.column_dimensions["H"].width = 34
for col in "BCDEFIJKLM":
    ws.column_dimensions[col].width = 18
ws.column_dimensions["G"].width = 3
wb.save("Weekly Board 9-29.xlsx")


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
_pin("Weekly Board 9-29.xlsx", "2025-09-26T21:30:00Z")

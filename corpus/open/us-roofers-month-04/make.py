# Front Range Roofing & Gutters - month crew calendar kept in Excel (one box per day).
import openpyxl, datetime
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "May"
thin = Side(style="thin", color="FF000000")
box = Border(left=thin, right=thin, top=thin, bottom=thin)

ws.merge_cells("A1:G1")
ws["A1"] = "FRONT RANGE ROOFING & GUTTERS - CREW CALENDAR"
ws["A1"].font = Font(bold=True, size=12)
ws.merge_cells("A2:G2")
ws["A2"] = "MAY 2025"
ws["A2"].font = Font(bold=True, size=20)
ws["A2"].alignment = Alignment(horizontal="center")
for i, d in enumerate(["SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"]):
    c = ws.cell(3, 1 + i, d)
    c.font = Font(bold=True, color="FFFFFFFF")
    c.fill = PatternFill("solid", fgColor="FF7F6000")
    c.alignment = Alignment(horizontal="center")

text = {
    1: "C1: 1420 Elm St reroof\nC2: Aurora HOA Bldg 4\nC3: Yoder gutters",
    2: "C1: 1420 Elm St\nC2: Aurora HOA Bldg 4\nC3: Yoder gutters",
    5: "C1: 1420 Elm St\nC2: Aurora HOA Bldg 4\nC3: Lakewood Bible Church - flat roof patch",
    6: "C1: 1420 Elm St\nC2: Aurora HOA Bldg 4\nC3: Lakewood Bible Church",
    7: "C1: Kemp - 88 S Pearl St\nC2: Aurora HOA Bldg 4\nC3: Lakewood Bible Church",
    8: "C1: Kemp\nC2: Aurora HOA Bldg 4\nC3: Lakewood Church\nEli - off (son's graduation)",
    9: "C1: Kemp\nC2: Aurora HOA Bldg 5\nC3: Golden Storage - units A-D\nLuis out - dentist",
    12: "C1: Kemp\nC2: Aurora Bldg 5\nC3: Golden Storage",
    13: "C1: Kemp\nC2: Aurora Bldg 5",
    14: "RAINED OUT",
    15: "C1: Kemp\nC2: Aurora Bldg 5\nC3: Golden Storage",
    16: "C1: Kemp\nC2: Aurora Bldg 5\nC3: Golden Storage",
    17: "C1: Kemp (Sat - make up rain day)",
    19: "C1: Hampden Dental Bldg reroof\nC2: Aurora Bldg 5\nC3: Golden Storage",
    20: "C1: Hampden Dental\nC2: Aurora Bldg 5\nC3: Golden Storage\nBen PTO\nBen w/ C1 - Hampden",
    21: "C1: Hampden Dental\nC2: Aurora Bldg 5\nC3: Golden Storage - final",
    22: "C1: Hampden Dental\nC2: Aurora Bldg 5\nC3: Novak - Wheat Ridge tear-off",
    23: "C1: Hampden Dental\nC2: Aurora Bldg 5\nC3: Novak - Wheat Ridge\nTear-off: Belmar Plaza unit 12 - crew??",
    26: "MEMORIAL DAY\nOFFICE CLOSED",
    27: "C1: Hampden Dental\nC2: Aurora Bldg 5\nC3: Novak",
    28: "C1: Hampden Dental\nC2: Aurora Bldg 5\nC3: Novak\nSam - jury duty",
    29: "C1: Hampden Dental\nC2: Aurora Bldg 5 (all 4 guys)\nC3: Novak\nJake - Hampden tear-off help",
    30: "C1: Hampden Dental - cleanup/magnet sweep\nC2: Aurora Bldg 5 - punch list\nC3: Belmar Plaza unit 12",
}
first = datetime.date(2025, 5, 1)
row = 4
col = (first.weekday() + 1) % 7  # Sunday = 0
day = 1
while day <= 31:
    ws.cell(row, 1 + col, day).font = Font(bold=True)
    ws.cell(row, 1 + col).alignment = Alignment(horizontal="right")
    c = ws.cell(row + 1, 1 + col, text.get(day))
    c.alignment = Alignment(wrap_text=True, vertical="top")
    if day in (14, 26):
        c.fill = PatternFill("solid", fgColor="FFD9D9D9")
        c.font = Font(bold=True)
    col += 1
    day += 1
    if col == 7:
        col = 0
        row += 2
for r in range(4, 16):
    for cc in range(1, 8):
        ws.cell(r, cc).border = box
    if r % 2 == 1:
        ws.row_dimensions[r].height = 80
for cc in "ABCDEFG":
    ws.column_dimensions[cc].width = 24

ws["I3"] = "CREWS"
ws["I3"].font = Font(bold=True)
ws["I4"] = "C1 - Hector Ruiz (lead), Luis Campos, Manny Ortiz"
ws["I5"] = "C2 - Dale Jensen (lead), Cody Marsh, Jake Pruitt, Ben Walsh"
ws["I6"] = "C3 - Tony Vasquez (lead), Eli Brandt, Sam Lutz"
ws["I8"] = "Sat = only if we lose a day to weather"
ws["I9"] = "Trailer #2 at Aurora HOA all month"
ws.column_dimensions["I"].width = 55
wb.save("Crew Calendar May 2025.xlsx")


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
_pin("Crew Calendar May 2025.xlsx", "2025-04-28T16:10:00Z")

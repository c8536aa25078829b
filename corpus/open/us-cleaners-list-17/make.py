# Sunshine State Janitorial - weekly shift list kept in Google Sheets (sorted by site), downloaded as .xlsx.
import openpyxl
from openpyxl.styles import Font, PatternFill

DAYS = ["Mon 2/2", "Tue 2/3", "Wed 2/4", "Thu 2/5", "Fri 2/6", "Sat 2/7"]
SITES = {
    "L": ("Lake Nona Medical Tower", "6:00 PM - 11:00 PM"),
    "T": ("Orlando Tech Center Bldg 400", "6:00 PM - 11:00 PM"),
    "B": ("Baldwin Park Dental Group", "6:00 PM - 9:00 PM"),
    "W": ("Winter Park Library", "5:00 AM - 9:00 AM"),
}
plan = {  # Mon..Sat
    "Yolanda M.": ["L", "L", "L", "L", "L", "O"],
    "Keisha B.": ["L", "L", "O", "L", "L", "L"],
    "Rosa V.": ["O", "L", "L", "L", "L", "L"],
    "Tameka H.": ["L", "O", "L", "L", "L", "L"],
    "Thanh L.": ["T", "T", "T", "T", "T", "O"],
    "Marie-Claude J.": ["T", "T", "T", "T", "T", "O"],
    "Daniel O.": ["T", "T", "T", "T", "", "O"],
    "Patricia O.": ["WB", "W", "WB", "W", "W", "O"],
    "Jean B.": ["O", "W", "W", "W", "W", "W"],
    "Luz D.": ["W", "O", "W", "W", "W", "W"],
    "Nadia P.": ["O", "L", "L", "TL", "O", "L"],
}
carlos = ["T", "L", "B", "O", "L", "W"]
rows = []
for name, codes in plan.items():
    for day, code in zip(DAYS, codes):
        if code == "O":
            rows.append(("~OFF", day, "OFF", "", name, ""))
        for c in code if code != "O" else "":
            site, shift = SITES[c]
            rows.append((site, day, site, shift, name, ""))
for day, code in zip(DAYS, carlos):
    if code == "O":
        rows.append(("~OFF", day, "OFF", "", "Carlos R.", ""))
    else:
        rows.append((SITES[code][0], day, SITES[code][0], "10:00 PM - 4:00 AM", "Carlos R.",
                     {"T": "strip & wax 2nd fl", "L": "lobby burnish", "B": "carpet extraction", "W": "strip & wax entry"}[code]))
# extra lines the office typed in
rows.append(("Lake Nona Medical Tower", "Wed 2/4", "Lake Nona Medical Tower", "6:00 PM - 11:00 PM", "Keisha B.", "covering - short on Wed"))
rows.append(("Baldwin Park Dental Group", "Fri 2/6", "Baldwin Park Dental Group", "6:00 PM - 9:00 PM", "OPEN", "need cover - Patricia has school thing"))
rows.append(("Baldwin Park Dental Group", "Mon 2/2", "Baldwin Park Dental Group", "", "", "client: alarm code changed, see Yolanda"))

order = {d: i for i, d in enumerate(DAYS)}
rows.sort(key=lambda r: (r[0], order[r[1]], r[4]))

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Schedule"
ws.append(["Date", "Site", "Shift", "Cleaner", "Notes"])
for c in ws[1]:
    c.font = Font(name="Arial", bold=True)
    c.fill = PatternFill("solid", fgColor="FFD9EAD3")
for _, day, site, shift, name, note in rows:
    ws.append([day, site, shift, name, note])
ws.freeze_panes = "A2"
for col, w in zip("ABCDE", [10, 30, 20, 18, 40]):
    ws.column_dimensions[col].width = w
s = wb.create_sheet("Sites")
s.append(["Site", "Address", "Contact"])
s.append(["Lake Nona Medical Tower", "6900 Lake Nona Blvd, Orlando, FL 32827", "Facilities desk 407-555-0170"])
s.append(["Orlando Tech Center Bldg 400", "12301 Research Pkwy, Orlando, FL 32826", "Gary 407-555-0133"])
s.append(["Baldwin Park Dental Group", "4801 New Broad St, Orlando, FL 32814", "Office mgr 407-555-0191"])
s.append(["Winter Park Library", "1052 W Morse Blvd, Winter Park, FL 32789", "407-555-0110"])
wb.save("Cleaning Schedule Feb 2-7.xlsx")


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
_pin("Cleaning Schedule Feb 2-7.xlsx", "2026-01-31T15:20:00Z")

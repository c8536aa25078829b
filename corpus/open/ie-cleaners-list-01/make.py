# Contract cleaners, Dublin: weekly shift list, one row per site and shift, date written once per day, Excel
import datetime
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "Shift list 03-08 Feb.xlsx"
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
SY, IF, GC, BL, DL = ("Sandyford - Central Park Blk C", "IFSC - Custom House Plaza 2", "Grangecastle - pharma plant (24/7)",
                      "Blanchardstown - Primary Care Centre", "Dún Laoghaire - Byrne & Co Solicitors")
E, EV = "Early 06:00-09:00", "Evening 17:30-21:00"
def normal(d, darius_ifsc=False, fatima_sick=False, fri=False):
    rows = [
        (SY, E, "Bogdana" if fri else "Ana, Bogdana", ""),
        (SY, EV, "Chidinma, Darius", ""),
        (IF, EV, "Fatima, Grzegorz" + ("" if fri else ", Hye-jin") + (", Darius" if darius_ifsc else ""), "Darius to help with boardroom" if darius_ifsc else ""),
        (GC, E, "Iulia, John", "Gowning - 15 mins"),
        (BL, EV, "Bogdana" if fri else "Ana, Bogdana", "Patient areas first"),
        (DL, EV, "??" if fri else "John", "Keys in lockbox 4471"),
        ("Spot checks - Sandyford / IFSC", EV, "Eimear (Sup)", ""),
    ]
    if fatima_sick:
        rows.append(("-", "-", "Fatima", "SICK - rang in 07:40"))
    if fri:
        rows.append(("-", "-", "Ana", "A/L"))
    return rows
DAYS = [
    ("Mon 03/02/2025", [(GC, E, "Iulia, John", "ST BRIGID'S DAY - all offices closed, Grangecastle only")]),
    ("Tue 04/02/2025", normal(4)),
    ("Wed 05/02/2025", normal(5, fatima_sick=True)),
    ("Thu 06/02/2025", normal(6, darius_ifsc=True)),
    ("Fri 07/02/2025", normal(7, fri=True)),
    ("Sat 08/02/2025", [(GC, E, "Iulia", ""), (IF, "08:00-14:00 deep clean", "Fatima, Grzegorz, Chidinma", "O/T - carpets L3")]),
]
wb = Workbook()
ws = wb.active
ws.title = "Week 6"
ws["A1"] = "LIFFEY CONTRACT CLEANING - SHIFT LIST"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Week 6: Mon 03/02/2025 - Sat 08/02/2025"
heads = ["Date", "Site", "Shift", "Cleaner(s)", "Notes", "Sup. check"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="9BC2E6")
    c.border = box
r = 5
for day, rows in DAYS:
    for k, (site, shift, who, note) in enumerate(rows):
        ws.cell(row=r, column=1, value=day if k == 0 else None)
        ws.cell(row=r, column=2, value=site)
        ws.cell(row=r, column=3, value=shift)
        ws.cell(row=r, column=4, value=who)
        ws.cell(row=r, column=5, value=note or None)
        for col in range(1, 7):
            ws.cell(row=r, column=col).border = box
        if note.startswith(("SICK", "A/L")):
            for col in range(2, 6):
                ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="FFE699")
        r += 1
    r += 1
ws.cell(row=r, column=1, value="Any swaps must be OK'd by Eimear. Hours are paid per shift sheet, not this list.")
for col, w in zip("ABCDEF", (16, 40, 24, 30, 48, 10)):
    ws.column_dimensions[col].width = w
wb.properties.created = datetime.datetime(2025, 1, 31, 12, 0)
wb.properties.modified = datetime.datetime(2025, 2, 4, 8, 5)
wb.save(OUT)

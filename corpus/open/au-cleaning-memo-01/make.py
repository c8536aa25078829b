#!/usr/bin/python3
# Sparkle Commercial Cleaning, Melbourne: Christmas shutdown periodic-works roster, typed in Word, a table per day.
from docx import Document
from docx.shared import Pt

CO, DK, RM, BH, ST = ("Collins St tower L10-L22 - carpet extraction", "Docklands office, 700 Bourke St - strip & seal vinyl",
    "Richmond medical centre - internal windows", "Box Hill TAFE library - carpet", "Store (Clayton) - stocktake")
DAYS = [
 ("Saturday 27/12", [(CO, "Anh, Bilal, Carmen, Dimitra", "7am-3pm"), (DK, "Eddie, Fiona", "8am-4pm")]),
 ("Sunday 28/12", None),
 ("Monday 29/12", [(CO, "Anh, Bilal, Carmen, Dimitra", "7am-3pm"), (DK, "Eddie, Fiona, Gurpreet", "8am-4pm"), (RM, "Hoang, Ivana", "8am-2pm")]),
 ("Tuesday 30/12", [(CO, "Anh, Bilal, Carmen, Dimitra", "7am-3pm"), (DK, "Eddie, Fiona, Gurpreet", "8am-4pm"), (RM, "Hoang, Ivana, Carmen", "Hoang/Ivana 8am-2pm, Carmen 4pm-8pm")]),
 ("Wednesday 31/12", [(CO, "Anh, Bilal", "7am-1pm (NYE early finish)"), (DK, "Eddie, Fiona", "8am-1pm"), (BH, "Gurpreet, Dimitra, Hoang", "7am-1pm")]),
 ("Thursday 1/01", "NEW YEAR'S DAY - public holiday, no works"),
 ("Friday 2/01", [(CO, "Anh, Bilal, Carmen, Ivana", "7am-3pm"), (DK, "Eddie, Fiona", "8am-4pm"), (BH, "Gurpreet, Dimitra, Hoang", "7am-3pm")]),
 ("Saturday 3/01", [(DK, "Eddie, Fiona", "8am-4pm"), (BH, "Gurpreet, Hoang, Eddie", "7am-3pm")]),
 ("Sunday 4/01", [(ST, "Anh", "10am-2pm")]),
]
doc = Document()
doc.styles["Normal"].font.name = "Calibri"
doc.styles["Normal"].font.size = Pt(10.5)
doc.add_heading("SPARKLE COMMERCIAL CLEANING", level=1)
doc.add_paragraph("Christmas shutdown - periodic works roster")
doc.add_paragraph("Saturday 27 December 2025 to Sunday 4 January 2026")
doc.add_paragraph("Regular night cleans are suspended while the buildings are closed. Weekend shifts are overtime (volunteers).")
for day, jobs in DAYS:
    doc.add_heading(day, level=2)
    if jobs is None:
        doc.add_paragraph("No works scheduled.")
        continue
    if isinstance(jobs, str):
        doc.add_paragraph(jobs)
        continue
    tb = doc.add_table(rows=1, cols=3)
    tb.style = "Table Grid"
    for i, h in enumerate(["Site / task", "Cleaners", "Hours"]):
        tb.rows[0].cells[i].text = h
    for site, who, hrs in jobs:
        cells = tb.add_row().cells
        cells[0].text = site; cells[1].text = who; cells[2].text = hrs
doc.add_paragraph("")
doc.add_paragraph("Leave: Ivana A/L 31/12 - 2/01. Everyone else back on normal night rosters Mon 5/01.")
doc.add_paragraph("Keys for Collins St from security desk, sign the register. Extraction machine #2 is at Docklands.")
doc.save("Shutdown periodic works roster 2025-26.docx")

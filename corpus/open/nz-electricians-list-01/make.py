#!/usr/bin/python3
# Taranaki Electrical, New Plymouth: weekly job allocation typed as a Word table, date cells merged per day.
from docx import Document
from docx.shared import Pt

PT, HO, BB, OK, WT, SV, OF = ("Port Taranaki - substation upgrade", "NP Hospital - theatre lighting", "Bell Block - new build Lot 17",
    "Oakura - house rewire", "Westown - heat pump installs (3)", "Service van", "Office / quoting")
DAYS = [
 ("Mon 9 March", [("ALL", "TARANAKI ANNIVERSARY DAY - no work", "", "")]),
 ("Tue 10 March", [("Rangi, Ethan", PT, "Breakwater Rd", "site induction 7am"),
                   ("Sam P., Kirsty", HO, "David St", "after 4pm only - theatres"),
                   ("Sam T., Jared", BB, "17 Parklands Ave", ""),
                   ("Alofa", WT, "Westown", ""),
                   ("Dean", SV, "", "")]),
 ("Wed 11 March", [("Rangi, Ethan", PT, "Breakwater Rd", ""),
                   ("Sam P., Kirsty", HO, "David St", "after 4pm only"),
                   ("Sam T.", BB, "17 Parklands Ave", ""),
                   ("Alofa", WT, "Westown", ""),
                   ("Dean", SV, "", "")]),
 ("Thu 12 March", [("Rangi, Ethan", PT, "Breakwater Rd", ""),
                   ("Sam P., Kirsty", HO, "David St", "after 4pm only"),
                   ("Sam T., Jared", BB, "17 Parklands Ave", ""),
                   ("Alofa, Sam T.", OK, "Wairau Rd, Oakura", "isolate + strip out"),
                   ("Dean", SV, "", "")]),
 ("Fri 13 March", [("Rangi, Ethan", PT, "Breakwater Rd", ""),
                   ("Kirsty", OF, "", "quotes for Oakura"),
                   ("Sam T., Jared", BB, "17 Parklands Ave", ""),
                   ("Alofa, Sam P.", OK, "Wairau Rd, Oakura", ""),
                   ("Dean", SV, "", "")]),
]
doc = Document()
doc.styles["Normal"].font.size = Pt(10)
doc.add_heading("Taranaki Electrical Ltd - Job Allocation", level=1)
doc.add_paragraph("Week 11 (9-13 March 2026)")
table = doc.add_table(rows=1, cols=5)
table.style = "Table Grid"
for i, h in enumerate(["Date", "Electrician(s)", "Job", "Address", "Notes"]):
    table.rows[0].cells[i].text = h
    table.rows[0].cells[i].paragraphs[0].runs[0].bold = True
for day, jobs in DAYS:
    first = None
    for who, job, addr, note in jobs:
        row = table.add_row()
        cells = row.cells
        if first is None:
            first = cells[0]
            first.text = day
        else:
            first = first.merge(cells[0])
        cells[1].text = who
        cells[2].text = job
        cells[3].text = addr
        cells[4].text = note
doc.add_paragraph("")
doc.add_paragraph("Sam P. = Sam Petersen, Sam T. = Sam Tuhiwai. Ethan (2nd yr apprentice) stays with Rangi at the port.")
doc.add_paragraph("Kirsty: hospital is evenings, so days are free for quoting if needed.")
doc.save("Job allocation wk 11.docx")

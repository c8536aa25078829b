#!/usr/bin/python3
# Lakeside Concrete, Rotorua: the office's weekly crew memo in Word, with the schedule as a table.
from docx import Document
from docx.shared import Pt

doc = Document()
doc.styles["Normal"].font.name = "Arial"
doc.styles["Normal"].font.size = Pt(10)
doc.add_heading("MEMO", level=1)
for label, val in (("To:", "All crew"), ("From:", "Leanne (office)"), ("Date:", "2 July 2026"), ("Re:", "Crew schedule - week of 6 July")):
    p = doc.add_paragraph()
    r = p.add_run(label + " "); r.bold = True
    p.add_run(val)
doc.add_paragraph("Kia ora team, here's next week. Short week with Matariki on the Friday - enjoy the long weekend.")

rows = [
    ("Mon 6/7", "Ngongotaha - house slab, Lot 3 Hall Rd", "Wayne, Manaia, Bex", "7:00", "boxing & mesh", False),
    ("Mon 6/7", "Fenton St - kerb & channel (RLC)", "Jono, Tipene", "7:30", "traffic mgmt booked", False),
    ("Tue 7/7", "Ngongotaha - house slab POUR", "Wayne, Manaia, Bex, Jono, Tipene + Rotorua Pumping (sub)", "6:30", "28m3, pump on site 6:15", False),
    ("Wed 8/7", "Ngongotaha - strip & cure", "Bex", "7:00", "", False),
    ("Wed 8/7", "Fenton St - kerb & channel (RLC)", "Wayne, Manaia, Jono, Tipene", "7:00", "", False),
    ("Thu 9/7", "Fenton St - kerb & channel (RLC)", "Wayne, Manaia, Jono, Tipene", "7:00", "council inspection 1pm", False),
    ("Thu 9/7", "Yard - clean mixer, sort formwork", "Bex", "7:30", "Bex dentist 2pm", False),
    ("Thu 9/7", "Owhata - driveway (Patel)", "Bex", "", "moved to 16/7", True),
    ("Fri 10/7", "MATARIKI - public holiday", "", "", "", False),
]
table = doc.add_table(rows=1, cols=5)
table.style = "Table Grid"
for i, h in enumerate(["Day", "Job", "Crew", "Start", "Notes"]):
    c = table.rows[0].cells[i]
    c.text = ""
    run = c.paragraphs[0].add_run(h)
    run.bold = True
for day, job, crew, start, note, struck in rows:
    cells = table.add_row().cells
    for i, v in enumerate((day, job, crew, start, note)):
        run = cells[i].paragraphs[0].add_run(v)
        if struck and i in (1, 2):
            run.font.strike = True
doc.add_paragraph("")
doc.add_paragraph("If Tuesday is wet (forecast 60%), the pour moves to Wednesday and everyone stays on Ngongotaha Wed - "
                  "I'll text by 5pm Monday.")
doc.add_paragraph("Ngā mihi, Leanne  |  07 555 3120")
doc.save("Crew memo - week of 6 July.docx")

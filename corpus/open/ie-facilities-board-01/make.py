# FM contractor, Waterford: the weekly PPM schedule goes out as a Word memo with a table
import datetime
from docx import Document
from docx.shared import Pt

OUT = "MEMO - PPM schedule wc 15.06.26.docx"
COLS = ["Site / task", "Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19"]
ROWS = [
    ("Cork Rd campus - HVAC PPM", ["Ger, Niamh", "Ger, Niamh", "Ger, Niamh", "Ger", "Ger, Niamh"]),
    ("Ardkeen Clinic - generator & UPS", ["Kieran", "Kieran", "??", "Kieran + Martin", "-"]),
    ("Viking Triangle offices - lift service", ["-", "-", "Suir Lifts (sub) + Paul (escort)", "Paul (snags)", "-"]),
    ("Tramore Leisure Centre - pool plant", ["Sinéad", "Sinéad", "Sinéad", "Sinéad", "Sinéad, Martin"]),
    ("Reactive (helpdesk)", ["Paul", "Paul", "Tomás", "Paul", "Paul"]),
    ("Dungarvan Retail Park - fire alarm service", ["-", "Déise Fire (sub), Tomás", "-", "Tomás", "Tomás"]),
]
doc = Document()
doc.core_properties.author = "Operations"
doc.core_properties.created = datetime.datetime(2026, 6, 12, 11, 0)
p = doc.add_paragraph()
r = p.add_run("MEMO")
r.bold = True
r.font.size = Pt(20)
for label, val in (("To:", "All engineers"), ("From:", "Operations - Déirdre"), ("Date:", "12/06/2026"),
                   ("Re:", "PPM schedule w/c 15/06/2026")):
    q = doc.add_paragraph()
    q.add_run(label + "\t").bold = True
    q.add_run(val)
doc.add_paragraph("Please find next week's planned maintenance below. Reactive calls come through the helpdesk as normal. "
                  "Ardkeen need us Wednesday for the UPS battery swap - I am still looking for someone, let me know.")
tbl = doc.add_table(rows=1, cols=len(COLS))
tbl.style = "Table Grid"
for i, h in enumerate(COLS):
    tbl.rows[0].cells[i].text = ""
    tbl.rows[0].cells[i].paragraphs[0].add_run(h).bold = True
for site, cells in ROWS:
    rc = tbl.add_row().cells
    rc[0].text = site
    for i, v in enumerate(cells, 1):
        rc[i].text = v
doc.add_paragraph("")
doc.add_paragraph("Leave / training this week:").runs[0].bold = True
for l in ["Tomás - F-Gas refresher Mon (Carlow)", "Ger - A/L Wed", "Niamh - A/L Thu", "Martin - college Tue & Wed", "Kieran - A/L Fri"]:
    doc.add_paragraph(l, style="List Bullet")
doc.add_paragraph("On call: Paul (Mon-Thu), Tomás (Fri-Sun).")
doc.add_paragraph("Thanks, Déirdre")
doc.save(OUT)

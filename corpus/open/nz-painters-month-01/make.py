#!/usr/bin/python3
# Dunedin Decorators: month planner typed into a Word calendar table.
from docx import Document
from docx.shared import Pt, Cm
from docx.enum.section import WD_ORIENT

CC, MO, SC, RV = "Castle College", "Mosgiel - 8 Gordon Rd", "St Clair cafe", "Roslyn villa (Smith)"
BOX = {
 3: ["KING'S BIRTHDAY"],
 4: [f"{CC} - Gus, Fern, Matt", f"{MO} - Leilani, Jordan"],
 5: [f"{CC} - Gus, Fern, Matt", f"{MO} - Leilani, Jordan"],
 6: [f"{CC} - Gus, Fern, Matt", f"{MO} - Leilani, Jordan"],
 7: [f"{CC} - Gus, Fern, Matt", f"{MO} - Leilani, Jordan"],
 10: [f"{CC} - Fern, Matt, Jordan", f"{MO} - Leilani", f"{SC} - Gus"],
 11: [f"{CC} - Fern, Matt, Jordan", f"{MO} - Leilani", f"{SC} - Gus"],
 12: [f"{CC} - Fern, Matt, Jordan", f"{SC} - Gus"],
 13: [f"{CC} - Gus, Fern, Matt, Jordan", f"{MO} - Leilani (finish)"],
 14: [f"{CC} - Gus, Fern, Matt, Jordan", "Leilani - yard, wash brushes & sort stock"],
 15: [f"{SC} - Gus, Matt (cafe shut Sat)"],
 17: [f"{RV} - Gus, Leilani, Jordan", f"{CC} - Fern, Matt"],
 18: [f"{RV} - Gus, Leilani, Jordan", f"{CC} - Fern, Matt, Jordan"],
 19: [f"{RV} - Gus, Leilani, Jordan", f"{CC} - Fern, Matt"],
 20: [f"{RV} - Gus, Leilani", f"{CC} - Fern, Matt", "Jordan - polytech"],
 21: [f"{RV} - Gus, Leilani, Jordan", f"{CC} - Fern, Matt", "Matt - dentist 10am"],
 24: ["Fern A/L Mon-Thu", f"{RV} - Gus, Leilani", f"{CC} - Matt, Jordan"],
 25: [f"{RV} - Gus, Leilani", f"{CC} - Matt, Jordan"],
 26: [f"{RV} - Gus, Leilani", f"{CC} - Fern, Matt, Jordan"],
 27: [f"{RV} - Gus, Leilani", f"{CC} - Matt, Jordan", f"{SC} - touch ups - ??"],
 28: ["MATARIKI"],
}

doc = Document()
sec = doc.sections[0]
sec.orientation = WD_ORIENT.LANDSCAPE
sec.page_width, sec.page_height = sec.page_height, sec.page_width
for m in ("left_margin", "right_margin", "top_margin", "bottom_margin"):
    setattr(sec, m, Cm(1.2))
doc.add_heading("Dunedin Decorators - JUNE 2024", level=1)
table = doc.add_table(rows=1, cols=7)
table.style = "Table Grid"
for i, d in enumerate(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]):
    table.rows[0].cells[i].text = d
# June 2024 starts on a Saturday: five blank boxes first
day = 1
slot = 5
row = table.add_row()
while day <= 30:
    if slot == 7:
        row = table.add_row()
        slot = 0
    cell = row.cells[slot]
    p = cell.paragraphs[0]
    run = p.add_run(str(day))
    run.bold = True
    for ln in BOX.get(day, []):
        q = cell.add_paragraph(ln)
        for rn in q.runs:
            rn.font.size = Pt(8)
    day += 1
    slot += 1
doc.add_paragraph("Crew: Gus, Fern, Matt, Leilani, Jordan (apprentice). Public hols: King's Birthday Mon 3rd, Matariki Fri 28th.")
doc.save("June 2024 planner.docx")

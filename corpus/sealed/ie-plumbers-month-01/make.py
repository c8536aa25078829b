# Plumbing & heating firm, Kilkenny: month planner typed as a Word table (Mon-Sun boxes)
import datetime, calendar
from docx import Document
from docx.shared import Pt, Cm
from docx.enum.section import WD_ORIENT
from docx.oxml.ns import qn
from docx.oxml import OxmlElement

OUT = "December 2025 planner.docx"
BOX = {
    1: ["Callan heat pump - Shane, Aoife, Jack", "Parliament St bathroom - Eamon"],
    2: ["Callan heat pump - Shane, Aoife, Jack", "Parliament St bathroom - Eamon"],
    3: ["Callan heat pump - Shane, Aoife", "Parliament St bathroom - Eamon", "Jack - college"],
    4: ["Callan heat pump - Shane, Aoife, Jack", "Parliament St bathroom - Eamon"],
    5: ["Callan heat pump - Shane, Aoife, Jack", "Parliament St bathroom - Eamon"],
    8: ["Callan heat pump - Shane, Aoife", "Parliament St - Eamon, Jack"],
    9: ["Callan heat pump - Shane, Aoife", "Services - Aoife (3 calls)", "Parliament St - Eamon, Jack"],
    10: ["Callan heat pump - Shane, Aoife", "Parliament St - Eamon, Jack"],
    11: ["Thomastown boiler swap (Mrs Doyle) - Shane", "Services - Aoife", "Parliament St - Eamon, Jack"],
    12: ["Thomastown boiler swap - Shane, Eamon, Jack", "Services - Aoife"],
    15: ["Thomastown - Shane, Jack (finish)", "Services - Aoife", "Parliament St - Eamon"],
    16: ["Callan commissioning - Shane, Jack", "Services - Aoife", "Parliament St - Eamon"],
    17: ["Shane - office / invoices", "Services - Aoife", "Parliament St - Eamon"],
    18: ["Callan - Shane, Jack", "Services - Aoife", "Parliament St snag list - Eamon", "Eamon - A/L"],
    19: ["Callan - Shane, Jack", "Services - Aoife", "Eamon - A/L", "Xmas lunch 1pm Langton's!"],
    22: ["St Canice's NS rads (school closed) - Shane, Eamon, Jack", "Services - Aoife"],
    23: ["St Canice's NS rads - Shane, Eamon, Jack", "Services - NEED COVER", "Aoife - off (Xmas)"],
    24: ["CLOSED - Christmas Eve"],
    25: ["CHRISTMAS DAY"],
    26: ["ST STEPHEN'S DAY"],
    27: ["On call - Shane"],
    28: ["On call - Shane"],
    29: ["CLOSED", "On call - Eamon"],
    30: ["CLOSED", "On call - Eamon"],
    31: ["CLOSED", "On call - Eamon"],
}
def shade(cell, hexcolour):
    tcPr = cell._tc.get_or_add_tcPr()
    shd = OxmlElement("w:shd")
    shd.set(qn("w:val"), "clear")
    shd.set(qn("w:color"), "auto")
    shd.set(qn("w:fill"), hexcolour)
    tcPr.append(shd)

doc = Document()
doc.core_properties.author = "Dunphy P&H"
doc.core_properties.created = datetime.datetime(2025, 11, 27, 10, 0)
sec = doc.sections[0]
sec.orientation = WD_ORIENT.LANDSCAPE
sec.page_width, sec.page_height = sec.page_height, sec.page_width
sec.left_margin = sec.right_margin = Cm(1.2)
h = doc.add_paragraph()
run = h.add_run("DUNPHY PLUMBING & HEATING - DECEMBER 2025")
run.bold = True
run.font.size = Pt(16)
weeks = calendar.Calendar(0).monthdayscalendar(2025, 12)
table = doc.add_table(rows=1 + len(weeks), cols=7)
table.style = "Table Grid"
for i, d in enumerate(["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]):
    c = table.rows[0].cells[i]
    c.text = ""
    c.paragraphs[0].add_run(d).bold = True
for w, week in enumerate(weeks, 1):
    for i, day in enumerate(week):
        c = table.rows[w].cells[i]
        c.text = ""
        if not day:
            continue
        p = c.paragraphs[0]
        r = p.add_run(str(day))
        r.bold = True
        for line in BOX.get(day, []):
            q = c.add_paragraph(line)
            for rr in q.runs:
                rr.font.size = Pt(8)
        lines = BOX.get(day, [])
        if day >= 24:
            shade(c, "D9D9D9")
        elif i >= 5:
            shade(c, "F2F2F2")
doc.add_paragraph("")
doc.add_paragraph("Christmas shutdown: closed Wed 24th Dec - Fri 2nd Jan, back Mon 5th Jan. "
                  "Emergencies: on-call number 087 555 0147.")
doc.add_paragraph("Jack - college Wednesdays only when the block is on (3rd Dec).")
doc.save(OUT)

# Decorators, Cheltenham: October planner drawn as a Word table, jobs as bars merged across the days they run
import calendar, datetime
from docx import Document
from docx.shared import Pt, Cm
from docx.enum.section import WD_ORIENT

OUT = "October 2024 planner.docx"
LC, LK, PB, CK, SL, SS, CR = ("Lansdown Cres ext", "Leckhampton kitchen/diner", "Prestbury hall/stairs", "Charlton Kings whole house",
                              "St Luke's church hall", "Suffolk Sq full house", "Cirencester Rd front door & windows")
# week start (Monday day number, may be <=0) -> 3 bands of (first day, last day, text)
WEEKS = [
    (-0, [[(1, 4, LC + " - GT, RS")], [(1, 2, LK + " - BA, JW"), (3, 4, PB + " - BA, JW")], [(1, 4, CK + " - LM")]]),
    (7, [[(7, 9, LC + " - GT, RS"), (10, 11, SL + " - GT, RS")], [(7, 8, PB + " - BA, JW"), (9, 11, CK + " - BA, LM")],
         [(7, 8, CK + " - LM"), (9, 9, "JW college"), (10, 11, CK + " - JW")]]),
    (14, [[(14, 16, SL + " - GT, RS, BA"), (17, 18, SL + " - GT, RS")], [(14, 18, CK + " - LM, JW")],
          [(16, 16, CK + " - PH papering"), (17, 18, "BA hol")]]),
    (21, [[(21, 25, SS + " - GT, RS, BA")], [(21, 23, CK + " - LM, JW"), (24, 25, CK + " snags - LM")],
          [(23, 23, "JW college"), (24, 24, "JW w/ GT at Suffolk Sq")]]),
    (28, [[(28, 31, SS + " - GT, RS, BA")], [(28, 29, CK + " - LM"), (30, 31, SS + " - LM")],
          [(28, 31, SS + " - JW")], [(29, 29, LK + " snag - BA")]]),
]
doc = Document()
doc.core_properties.author = "GT Decorating"
doc.core_properties.created = datetime.datetime(2024, 9, 27, 17, 0)
s = doc.sections[0]
s.orientation = WD_ORIENT.LANDSCAPE
s.page_width, s.page_height = s.page_height, s.page_width
s.left_margin = s.right_margin = Cm(1.5)
p = doc.add_paragraph()
r = p.add_run("G. TOVEY DECORATING - OCTOBER 2024")
r.bold = True
r.font.size = Pt(16)
doc.add_paragraph("Mon - Fri only. Bars run across the days the job is on.")
weeks = [w for w in calendar.Calendar(0).monthdayscalendar(2024, 10)]
tbl = doc.add_table(rows=1, cols=5)
tbl.style = "Table Grid"
for i, d in enumerate(["MON", "TUE", "WED", "THU", "FRI"]):
    tbl.rows[0].cells[i].text = ""
    tbl.rows[0].cells[i].paragraphs[0].add_run(d).bold = True
for (start, bands), week in zip(WEEKS, weeks):
    nums = week[:5]
    row = tbl.add_row().cells
    for i, n in enumerate(nums):
        row[i].text = ""
        if n:
            row[i].paragraphs[0].add_run(str(n)).bold = True
    for band in bands:
        row = tbl.add_row().cells
        for a, b, text in band:
            ia, ib = nums.index(a), nums.index(b)
            cell = row[ia].merge(row[ib]) if ib > ia else row[ia]
            cell.text = text
            for para in cell.paragraphs:
                for run in para.runs:
                    run.font.size = Pt(9)
doc.add_paragraph("")
doc.add_paragraph("Cirencester Rd front door & windows - Thu 31st - TBC, who's free?")
doc.add_paragraph("KEY: GT = Gareth (me), RS = Rachel Sims, BA = Ben Alder, LM = Lucy Marsh, JW = Josh Webb (apprentice), PH = Pete Hale paperhanger (sub)")
doc.save(OUT)

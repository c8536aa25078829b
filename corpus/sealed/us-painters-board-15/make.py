# Portland Pro Painting - weekly job board typed as a Word table.
import docx
from docx.shared import Pt, Inches
from docx.enum.section import WD_ORIENT

doc = docx.Document()
sec = doc.sections[0]
sec.orientation = WD_ORIENT.LANDSCAPE
sec.page_width, sec.page_height = sec.page_height, sec.page_width
sec.left_margin = sec.right_margin = Inches(0.5)
sec.header.paragraphs[0].text = "Portland Pro Painting LLC  -  CCB #204117  -  Rev 1"
p = doc.add_paragraph()
r = p.add_run("JOB BOARD  -  W/E 8/15/25")
r.bold = True
r.font.size = Pt(16)

cols = ["JOB", "MON", "TUE", "WED", "THU", "FRI"]
# cell spec: list of (text, strike) runs, or plain string
rows = [
    ("Riverview Funeral Home - chapel repaint", "Ellie, Marcus", "Ellie, Marcus", "Ellie, Marcus", "Ellie, Marcus",
     "Ellie - final walkthru w/ director 10am"),
    ("Pearl District Lofts - corridors fl 2-4", "Dana (PM only), Jorge, Tim, Sid", "Dana, Jorge, Tim, Sid",
     "Dana, Jorge, Tim, Sid, Marcus", "Dana, Jorge, Tim", "Dana, Jorge, Tim, Sid, Marcus, Ellie (after walkthru)"),
    ("Hughes res - 2215 SE Alder St (ext.)", "Nate, Caleb", "Nate, Caleb",
     [("Nate, Caleb", True), ("\nRAIN - moved to Thu. N & C to shop (sand/prime doors)", False)], "Nate, Caleb", "Nate, Caleb"),
    ("Lincoln HS gym - walls", "Ray, Quinn", "Ray, Quinn\n+ Cascade Coatings (sub) - floor", "Ray, Quinn",
     "Cascade Coatings (sub) - floor cure, NO ACCESS", "Ray, Quinn"),
    ("Kellogg Dental - suite 300 (nights, 6pm)", "Ben", "Ben", "Ben", "Ben, Ray, Quinn", "Ben"),
    ("Burnside Coffee - storefront", "", "", "", "need 1 - TBD", ""),
    ("OUT", "", "", "", "", "Tim - PTO"),
]
t = doc.add_table(rows=1, cols=len(cols))
t.style = "Table Grid"
for i, c in enumerate(cols):
    t.rows[0].cells[i].text = ""
    t.rows[0].cells[i].paragraphs[0].add_run(c).bold = True
for row in rows:
    cells = t.add_row().cells
    for i, v in enumerate(row):
        para = cells[i].paragraphs[0]
        if isinstance(v, list):
            for txt, strike in v:
                run = para.add_run(txt)
                run.font.strike = strike
        else:
            run = para.add_run(v)
            if i == 0:
                run.bold = True
for row in t.rows:
    row.cells[0].width = Inches(2.3)
    for c in row.cells[1:]:
        c.width = Inches(1.6)

doc.add_paragraph()
doc.add_paragraph("Kellogg Dental is NIGHTS - 6pm start, Ben has the key fob.")
doc.add_paragraph("Cascade Coatings = gym floor refinishing sub, they have the gym Thu for cure time - stay out.")
doc.add_paragraph("Shop: 1130 SE Division - Nate/Caleb Wed.")
doc.save("Job Board WE 8-15-25.docx")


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
_pin("Job Board WE 8-15-25.docx", "2025-08-10T03:12:00Z")

# Live Oak Grounds Management - Friday memo with next week's crew table, Word.
import docx
from docx.shared import Pt, Inches

doc = docx.Document()
st = doc.styles["Normal"]
st.font.name = "Calibri"
st.font.size = Pt(11)
h = doc.add_paragraph()
r = h.add_run("LIVE OAK GROUNDS MANAGEMENT")
r.bold = True
r.font.size = Pt(14)
h2 = doc.add_paragraph()
h2.add_run("MEMO").bold = True
for k, v in [("To:", "All field crew"), ("From:", "Dana Whitley, Operations"), ("Date:", "October 31, 2025"),
             ("Re:", "Schedule for week of Nov 3")]:
    p = doc.add_paragraph()
    p.add_run(k + "\t").bold = True
    p.add_run(v)
doc.add_paragraph("Leaf season is here - bring blowers and tarps every day. Time change Sunday: start is 7:00 AM.")
doc.add_paragraph("Time off: Carlos - Thursday (dentist)")
doc.add_paragraph("Omar - PTO Thu & Fri")
doc.add_paragraph("Fri: Hank PTO")

cols = ["Crew", "Mon 11/3", "Tue 11/4", "Wed 11/5", "Thu 11/6", "Fri 11/7"]
rows = [
    ("Crew 1 - Carlos, Ben", "Mueller HOA common areas", "Mueller HOA", "Domain Office Park", "Domain Office Park",
     "Leaf cleanup - Tarrytown res. route"),
    ("Crew 2 - Mateo, Sam", "Circle C Ranch HOA", "Circle C Ranch HOA", "Westlake Hills res. route",
     "Westlake Hills res. route", "Circle C Ranch HOA"),
    ("Irrigation - Hank", "Domain Office Park - valve repairs", "Mueller HOA - winterize checks",
     "Circle C - controller swap", "Mueller HOA - backflow tests", "Hank: Domain backflow retest"),
    ("Enhancements - Lia, Omar", "Barton Creek Mall entrance - mum install", "Barton Creek Mall entrance",
     "Zilker Dental Ctr - bed refresh (+ Sam)", "Zilker Dental Ctr", ""),
    ("Unassigned", "", "", "", "", "Brodie Oaks Shopping Ctr - leaf haul (need 2)"),
]
t = doc.add_table(rows=1, cols=6)
t.style = "Table Grid"
for i, c in enumerate(cols):
    t.rows[0].cells[i].paragraphs[0].add_run(c).bold = True
for row in rows:
    cells = t.add_row().cells
    for i, v in enumerate(row):
        run = cells[i].paragraphs[0].add_run(v)
        if i == 0:
            run.bold = True
doc.add_paragraph()
doc.add_paragraph("Truck assignments unchanged: Crew 1 - F-250 #4, Crew 2 - F-250 #7, Hank - irrigation van, Enhancements - box truck.")
doc.add_paragraph("Questions - call or text me. 512-555-0164")
doc.add_paragraph("- Dana")
doc.save("Memo - Schedule wk of Nov 3.docx")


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
_pin("Memo - Schedule wk of Nov 3.docx", "2025-10-31T21:00:00Z")

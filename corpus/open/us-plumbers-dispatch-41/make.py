# Alamo City Plumbing - the morning dispatch sheet, typed in Word and printed for the vans.
import docx
from docx.shared import Pt, Inches
from docx.enum.section import WD_ORIENT

doc = docx.Document()
sec = doc.sections[0]
sec.orientation = WD_ORIENT.LANDSCAPE
sec.page_width, sec.page_height = sec.page_height, sec.page_width
sec.left_margin = sec.right_margin = Inches(0.5)
doc.styles["Normal"].font.size = Pt(9)
p = doc.add_paragraph()
r = p.add_run("ALAMO CITY PLUMBING - DISPATCH")
r.bold = True
r.font.size = Pt(14)
p = doc.add_paragraph()
r = p.add_run("Thursday, May 13, 2027")
r.bold = True
r.font.size = Pt(12)
rows = [
    ("Ray Garza", "3", "7:30 Hinojosa, 1142 W Mistletoe - WH leaking", "10:00 Pearl Brewery lofts #210 - toilet", "1:30 PM - Garza res (his mom's) faucet", ""),
    ("Chuy Salinas", "5", "8:00 Sunset Oaks Funeral Home - floor drain", "11:00 Treviño - slab leak locate", "", "leak locate gear on van 5"),
    ("Dan Whitaker", "7", "7:30 Leon Springs Elem - kitchen grease trap", "9:00 Ruiz, 8810 Datapoint - no hot water", "9:00 Salinas Tacos - 3 comp sink", ""),
    ("Oscar Medina", "2", "OFF - sick", "10:30 Olmos Park - Whitley repipe estimate", "", "called in 6:15"),
    ("Beto Flores", "8", "Dentist 8:00 - in by 10", "10:30 Castle Hills - Kim res - disposal", "1:00 Stone Oak HOA pool house - toilets", ""),
    ("Kelsey Brandt", "4", "7:30 Brooks City Base bldg 12 - backflow tests (all day)", "", "", ""),
    ("Marco Dean", "6", "7:30 Alamo Quarry Mkt - Starbucks floor sink", "12:00 Dominion - Patel res sewer camera", "", ""),
    ("Tony Ybarra", "1", "", "", "", "(no calls yet)"),
    ("Sam Ochoa", "9", "8:00 Brooks City Base bldg 12 - w/ Kelsey", "", "", "apprentice"),
    ("Luis Cantu", "10", "7:00 New build - Kallison Ranch lots 18-22 top-out", "", "", "all day"),
]
t = doc.add_table(rows=1, cols=6)
t.style = "Table Grid"
for i, h in enumerate(["TECH", "VAN", "1ST", "2ND", "3RD", "NOTES"]):
    t.rows[0].cells[i].paragraphs[0].add_run(h).bold = True
for row in rows:
    cells = t.add_row().cells
    for i, v in enumerate(row):
        cells[i].text = v
doc.add_paragraph()
p = doc.add_paragraph()
p.add_run("HOLD FOR NEXT AVAILABLE: ").bold = True
p.add_run("10:00 Alamo Heights Montessori - sewer backup in kids' restroom (PRIORITY)")
doc.add_paragraph("Office: 210-555-0150.  Parts run 11:00 from Ferguson - call in by 10:30.")
doc.save("Dispatch 5-13-27.docx")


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
_pin("Dispatch 5-13-27.docx", "2027-05-13T11:45:00Z")

# Blue Ridge Homebuilders - the weekly crew sheet the super types in Word: day headings with bullet lines.
import docx
from docx.shared import Pt

doc = docx.Document()
doc.styles["Normal"].font.name = "Calibri"
doc.styles["Normal"].font.size = Pt(11)
t = doc.add_paragraph()
r = t.add_run("BLUE RIDGE HOMEBUILDERS")
r.bold = True
r.font.size = Pt(14)
doc.add_paragraph("Crew Schedule - Week of March 1, 2027")

def day(title, lines):
    p = doc.add_paragraph()
    rr = p.add_run(title)
    rr.bold = True
    rr.underline = True
    for l in lines:
        doc.add_paragraph(l, style="List Bullet")

day("MONDAY 3/1", [
    "Sandoval addition (Weaverville) - Ron, Caleb, Tito",
    "Montford kitchen remodel (Hale) - Mark, Josh",
    "Biltmore Park spec house, Lot 14 - Andy, Dee, Sam",
    "Will - office AM, Lot 14 framing inspection 1:00",
])
day("TUESDAY 3/2", [
    "Same as Monday, except Dee to Montford (demo haul-off)",
    "Will - Sandoval all day (window delivery)",
])
day("WEDNESDAY 3/3", [
    "Sandoval - Ron, Caleb",
    "Tito - dentist, off",
    "Montford - Mark, Josh, Dee",
    "Lot 14 - Andy, Sam",
    "Will - Lot 14",
])
day("THURSDAY 3/4", [
    "Sandoval - Ron, Caleb, Tito",
    "Montford - Mark, Josh",
    "Lot 14 - Andy, Sam, Dee, Josh (sheathing)",
    "Will - office (draws / invoices)",
])
day("FRIDAY 3/5", [
    "Sandoval - Ron, Caleb, Tito",
    "Montford - Mark",
    "Lot 14 - roof trusses delivered 7am - Andy, Sam",
    "Shop - Dee (clean up, load trailer)",
    "Will - meet Mrs. Hale at Montford 8am (tile selections)",
    "Haywood Rd duplex - punch list, need 1",
])
doc.add_paragraph()
n = doc.add_paragraph()
n.add_run("Notes: ").bold = True
n.add_run("Will PTO Friday. Saturday - nobody unless Lot 14 trusses are late.")
doc.add_paragraph("Questions call Will 828-555-0117")
doc.save("Crew Schedule wk of 3-1-27.docx")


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
_pin("Crew Schedule wk of 3-1-27.docx", "2027-02-26T22:00:00Z")

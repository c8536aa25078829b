# Sunset Facility Services - summer school-district work, month calendar typed in a Word table.
import docx, calendar, datetime
from docx.shared import Pt, Inches
from docx.enum.section import WD_ORIENT

W = lambda *l: list(l)
STD1 = W("Manny, Lisa - Lincoln ES coils/filters", "Rob - DO lighting", "Deshawn, Tom - Mira Mesa HS gym prep", "Kelly - WO van")
STD2 = W("Manny, Lisa - Clairemont MS roof drains", "Rob - DO lighting", "Deshawn, Tom - Mira Mesa HS gym prep", "Kelly - WO van")
STD4 = W("Manny, Lisa - Clairemont MS roof drains", "Deshawn, Tom - Mira Mesa HS gym prep", "Kelly - WO van", "Rob VAC",
         "DO lighting on hold till Rob back")
STD5 = W("Manny, Lisa - Clairemont MS roof drains", "Rob - DO lighting", "Deshawn, Tom - Lincoln ES portable move prep",
         "Kelly - WO van", "Mira Mesa gym floor: Pacific Floors (sub) refinishing")
box = {1: STD1, 2: STD1, 3: STD1,
       4: W("INDEPENDENCE DAY", "HOLIDAY"),
       5: W("Kelly - WO van", "all others - floating holiday"),
       8: STD2, 9: STD2, 10: STD2 + ["Lisa - jury duty"], 11: STD2, 12: STD2,
       15: STD2, 16: STD2,
       17: W("Manny, Lisa - Clairemont MS roof drains", "Rob - DO lighting", "Deshawn, Tom - Mira Mesa HS gym prep",
             "Tom, Manny, Lisa - Clairemont MS (drain camera)", "Kelly - WO van"),
       18: STD2, 19: STD2 + ["Rob VAC 7/19 thru 7/26"],
       22: STD4, 23: STD4,
       24: W("Manny, Lisa - Clairemont MS roof drains", "Deshawn, Tom - Mira Mesa HS gym prep", "Rob VAC",
             "DO lighting on hold till Rob back"),
       25: STD4, 26: STD4,
       29: STD5, 30: STD5,
       31: STD5 + ["Bus Yard - lift inspection w/ state 10am - need 1"]}

doc = docx.Document()
sec = doc.sections[0]
sec.orientation = WD_ORIENT.LANDSCAPE
sec.page_width, sec.page_height = sec.page_height, sec.page_width
for m in ("left_margin", "right_margin", "top_margin", "bottom_margin"):
    setattr(sec, m, Inches(0.4))
st = doc.styles["Normal"]
st.font.size = Pt(8)
p = doc.add_paragraph()
r = p.add_run("SUNSET FACILITY SERVICES - SDUSD SUMMER CONTRACT")
r.bold = True
r.font.size = Pt(12)
p = doc.add_paragraph()
r = p.add_run("JULY 2024")
r.bold = True
r.font.size = Pt(20)
cal = calendar.Calendar(firstweekday=6)
weeks = cal.monthdayscalendar(2024, 7)
t = doc.add_table(rows=1 + len(weeks), cols=7)
t.style = "Table Grid"
for i, d in enumerate(["SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"]):
    t.rows[0].cells[i].paragraphs[0].add_run(d).bold = True
for wi, wk in enumerate(weeks):
    for di, day in enumerate(wk):
        cell = t.rows[1 + wi].cells[di]
        if day == 0:
            continue
        cell.paragraphs[0].add_run(str(day)).bold = True
        for line in box.get(day, []):
            cell.add_paragraph(line)
doc.add_paragraph()
doc.add_paragraph("TECHS: Manny Ortega (lead), Lisa Chen, Rob Halvorsen (electrical), Deshawn Price, Tom Reyes, Kelly Brooks (WO van)")
doc.add_paragraph("DO = District Office, 4100 Normal St.  WO van = district work orders as they come in.")
doc.save("JULY 2024 - SDUSD summer.docx")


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
_pin("JULY 2024 - SDUSD summer.docx", "2024-06-28T19:00:00Z")

#!/usr/bin/python3
# Walker & Pike Painting, Perth: the week's work typed up in Word by the office, a heading per day.
from docx import Document
from docx.shared import Pt

doc = Document()
st = doc.styles["Normal"]
st.font.name = "Calibri"
st.font.size = Pt(11)

doc.add_heading("Walker & Pike Painting - Work Schedule", level=1)
doc.add_paragraph("Week of 29 September 2025")
doc.add_paragraph("Start 7am on site unless noted. Text Dean if running late: 0411 555 032.")

def day(title, lines, struck=()):
    doc.add_heading(title, level=2)
    for ln in lines:
        doc.add_paragraph(ln, style="List Bullet")
    for ln in struck:
        p = doc.add_paragraph(style="List Bullet")
        run = p.add_run(ln)
        run.font.strike = True

day("MONDAY 29/9 - KING'S BIRTHDAY (PUBLIC HOLIDAY)", ["No work - enjoy the long weekend"])
day("TUESDAY 30/9", [
    "Subiaco - 14 Rokeby Rd (exterior): Dean, Aaron, Jas",
    "Cottesloe - Marine Pde beach house (interior): Lachie, Mia",
    "Joondalup Dental, 2 Boas Ave - after 5:30pm (surgery open till 5): Con, Tony",
])
day("WEDNESDAY 1/10", [
    "Subiaco - 14 Rokeby Rd: Dean, Aaron, Jas + Westside Plaster (sub) patching",
    "Cottesloe - beach house: Lachie, Mia, Tony",
    "Joondalup Dental - after 5:30pm: Con",
])
day("THURSDAY 2/10", [
    "Subiaco - 14 Rokeby Rd: Dean, Aaron",
    "Cottesloe - beach house: Lachie, Mia",
    "Joondalup Dental - after 5:30pm, last night: Con, Tony",
    "Scarborough units - roof repaint: Jas, Aaron",
], struck=["Applecross - Henderson kitchen: Lachie (client postponed)"])
day("FRIDAY 3/10", [
    "Subiaco - 14 Rokeby Rd: Dean, Jas",
    "Cottesloe - beach house: Lachie, Mia, Tony",
    "Scarborough units - roof repaint: TBC crew (need 2)",
])
doc.add_paragraph("")
doc.add_paragraph("Leave: Mia - TAFE Thurs (block release). Aaron - A/L Fri 3/10.")
doc.add_paragraph("Ute 2 in for service Wed - Lachie take Ute 3.")
doc.sections[0].footer.paragraphs[0].text = "Walker & Pike Painting Pty Ltd  |  Printed 26/09/2025  |  Page 1"
doc.save("Work Schedule wk 29 Sep.docx")

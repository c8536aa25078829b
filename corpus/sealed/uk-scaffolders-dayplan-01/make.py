# Scaffolding firm, Newcastle: the contracts manager types the week's plan in Word
import datetime
from docx import Document
from docx.shared import Pt

OUT = "Work Plan WC 27th October 2025 Rev 2.docx"
doc = Document()
doc.core_properties.author = "Office"
doc.core_properties.created = datetime.datetime(2025, 10, 24, 15, 30)
doc.core_properties.modified = datetime.datetime(2025, 10, 26, 19, 5)
doc.add_heading("Tyneside Scaffolding Ltd", level=1)
doc.add_paragraph("WORK PLAN - W/C 27th October 2025 (Rev 2)").runs[0].bold = True
doc.add_paragraph("Gang 1: Craig Dodds (C/H), Lewis Bell, Ryan Scott.  Gang 2: Jamie Robson (C/H), Connor Hall, "
                  "Mikey Lowes (lab).  Paul Hedley - small works.  Dan Pattison - labourer, floats.  Kev Marr - wagon.")
doc.add_paragraph("Half term this week - Whitley Bay Primary must be up by Fri.")

PLAN = [
    ("MONDAY 27th", [
        "Whitley Bay Primary - erect tower & perimeter - Craig, Lewis, Ryan, Dan",
        "Quayside Apts - strike block A - Jamie, Connor, Mikey",
        "Heaton Rd (No. 62) - chimney stack - Paul",
        "Wagon - Kev: yard > Whitley Bay > Quayside (bring back tube & fittings)",
    ]),
    ("TUESDAY 28th", [
        "Whitley Bay Primary - Craig, Lewis, Ryan, Dan (till dinner)",
        "Quayside Apts - Jamie, Connor, Mikey",
        "Jesmond Dene Rd - erect roofers scaff - Paul + Dan (after dinner)",
        "Wagon - Kev: Jesmond Dene Rd",
    ]),
    ("WEDNESDAY 29th", [
        "Whitley Bay Primary - same gang as Tues",
        "Quayside Apts - Jamie, Connor",
        "Jesmond Dene Rd - Paul",
        "Steve (ScaffInspect) - inspection round: Whitley Bay 8am, Quayside 11am, Jesmond 2pm",
        "Kev - wagon in for MOT, yard all day",
        "Off: Mikey (sick - phoned in)",
    ]),
    ("THURSDAY 30th", [
        "Whitley Bay Primary - Craig, Lewis, Ryan",
        "Quayside Apts - strike complete - Jamie, Mikey, Dan",
        "Jesmond Dene Rd - Paul",
        "Gosforth High St (No. 114) - erect shop front - TBC, need 2 lads",
        "Wagon - Kev: Quayside (collect) > yard",
        "Off: Lewis (A/L)",
    ]),
    ("FRIDAY 31st", [
        "Whitley Bay Primary - handover - Craig, Ryan",
        "Gosforth High St - Jamie, Connor, Mikey, Dan",
        "Jesmond Dene Rd - Paul",
        "Wagon - Kev: Gosforth",
        "Off: Lewis (A/L)",
    ]),
]
for head, lines in PLAN:
    doc.add_heading(head, level=2)
    for l in lines:
        doc.add_paragraph(l, style="List Bullet")
doc.add_paragraph("")
doc.add_paragraph("Vehicles: Transit - Craig; Pickup - Jamie; Wagon - Kev")
doc.add_paragraph("Any problems ring the office 0191 496 0321")
doc.sections[0].footer.paragraphs[0].text = "Printed 24/10/2025 - Rev 2 (Sun 26/10: Dan split Tues)"
doc.save(OUT)

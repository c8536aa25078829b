# Plumbing & heating firm, Bath: weekly work sheet typed in Word, a heading and a small table per day
import datetime
from docx import Document
from docx.shared import Pt

OUT = "Work sheet wc 8th March.docx"
HEAD = ["Time", "Engineer", "Customer", "Address", "Job"]
DAYS = [
    ("Monday 8th", [
        ("08:00", "Rob", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom refit - day 1"),
        ("08:00", "Marcin + Ewan", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom refit - strip out"),
        ("09:00", "Tasha", "Bath Dental Studio", "Milsom St", "Boiler service + gas safety"),
        ("13:00", "Rob", "Oldfield Park Lettings", "Flat 2, 19 Moorland Rd", "Tap + trap, tenant in"),
        ("13:30", "Tasha", "Mrs Pike", "8 Prior Park Gdns", "No hot water"),
    ]),
    ("Tuesday 9th", [
        ("08:00", "Marcin + Ewan", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom refit"),
        ("08:30", "Rob", "Widcombe Social Club", "Widcombe Parade", "Urinal cistern"),
        ("09:00", "Tasha", "Mr Okafor", "21 Lyncombe Hill", "Boiler service"),
        ("09:30", "Tasha", "Larkhall Deli", "Larkhall Sq", "Breakdown - no heating"),
        ("All day", "Drainforce (sub)", "Oldfield Park Lettings", "19 Moorland Rd", "CCTV drain survey"),
    ]),
    ("Wednesday 10th", [
        ("All day", "Marcin", "-", "-", "HOLIDAY"),
        ("08:00", "Marcin + Ewan", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom - 1st fix"),
        ("08:00", "Rob", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom - 1st fix"),
        ("09:00", "Tasha", "Kingswood School", "Lansdown Rd", "Boiler house - annual service"),
    ]),
    ("Thursday 11th", [
        ("08:00", "Rob", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom - tiling prep"),
        ("08:00", "Marcin", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom"),
        ("09:00", "Tasha", "Kingswood School", "Lansdown Rd", "Boiler house (day 2)"),
    ]),
    ("Friday 12th", [
        ("08:00", "Marcin + Ewan", "Mr & Mrs Hale", "4 Church Rd, Combe Down", "Bathroom"),
        ("08:00", "Tasha", "-", "-", "Gas Safe assessment (Bristol) - all day"),
        ("08:30", "Rob", "Office", "-", "Quotes / invoicing"),
        ("10:00", "TBC", "Mrs Oduya", "3 Newbridge Hill, Weston", "Leaking cylinder"),
    ]),
]
doc = Document()
doc.core_properties.author = "Avon Valley Plumbing"
doc.core_properties.created = datetime.datetime(2027, 3, 5, 15, 0)
t = doc.add_paragraph()
r = t.add_run("AVON VALLEY PLUMBING & HEATING")
r.bold = True
r.font.size = Pt(15)
doc.add_paragraph("WORK SHEET - w/c Monday 8th March 2027")
for day, rows in DAYS:
    doc.add_heading(day, level=2)
    tbl = doc.add_table(rows=1, cols=len(HEAD))
    tbl.style = "Light Grid Accent 1"
    for i, h in enumerate(HEAD):
        tbl.rows[0].cells[i].text = h
    for row in rows:
        cells = tbl.add_row().cells
        for i, v in enumerate(row):
            cells[i].text = v
doc.add_paragraph("")
doc.add_paragraph("Ewan - college is Thursdays from April, not yet.")
doc.add_paragraph("Van 2 (Tasha) in for service Weds pm - use pool van.")
doc.save(OUT)

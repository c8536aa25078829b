# Decorating contractor, Leicester: job list with start date and estimated days, kept in an old .xls
import datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "JOB LIST Nov 25.xls"
D = lambda dd: datetime.datetime(2025, 11, dd)
JOBS = [
    ("J501", "Clarendon Park - 12 Howard Rd (internal)", "Kev, Zak", D(3), 5, "Booked"),
    ("J502", "Oadby - Mrs Patel, full house", "Dipesh, Marie", D(3), 8, "Booked"),
    ("J503", "Granby St - dental surgery", "Lloyd, Gail", D(3), 4, "Booked - surgery closed for refurb"),
    ("J504", "Narborough Rd - shop front", "Oksana", D(3), 2, "Booked"),
    ("J517", "Belgrave - 40 Loughborough Rd", "Terry", D(3), 2, "Booked"),
    ("J505", "Knighton - 5 Elms Rd (hall, stairs, landing)", "Oksana, Terry", D(5), 3, "Booked"),
    ("J506", "Wigston - office block stairwells", "Lloyd, Gail", D(7), 6, "Booked"),
    ("J507", "Clarendon Park - 12 Howard Rd (exterior)", "Kev, Zak", D(10), 5, "Provisional - weather"),
    ("J508", "Syston - church hall", "SprayTech (sub)", D(10), 2, "Booked"),
    ("J509", "Evington - Flat 3 (landlord)", "Oksana", D(10), 3, "Booked"),
    ("J510", "Birstall - Mr Hill", "Terry", D(10), 2, "ON HOLD - customer away"),
    ("J512", "Wigston - office block stairwells", "Hannah (agency)", D(10), 4, "Booked"),
    ("J511", "Anstey - Mrs Grant", "Terry", D(12), 3, "Booked"),
    ("HOL", "HOLIDAY", "Marie", D(12), 3, ""),
    ("J513", "Humberstone - Little Acorns nursery", "TBC", D(13), 2, "Booked - nursery closed Thu/Fri"),
    ("J514", "Granby St - dental surgery (snags)", "Gail", D(13), 1, "Booked"),
    ("J515", "Stoneygate - 2 Ratcliffe Rd", "Dipesh", D(13), 2, "Booked"),
    ("J516", "Aylestone - hallway", "Oksana", D(14), 1, "Booked"),
]
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
wb = Workbook()
ws = wb.active
ws.title = "Jobs"
ws["A1"] = "CHAUHAN DECORATING - JOB LIST"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Weeks 3/11 and 10/11/2025 - est. days are WORKING days (no weekends)"
heads = ["Job No", "Customer / site", "Decorator(s)", "Start", "Est. days", "Status"]
for i, h in enumerate(heads, 1):
    c = ws.cell(row=4, column=i, value=h)
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="D9E1F2")
    c.border = box
r = 5
for no, site, who, start, days, status in JOBS:
    vals = [no, site, who, start, days, status or None]
    for i, v in enumerate(vals, 1):
        c = ws.cell(row=r, column=i, value=v)
        c.border = box
        if i == 4:
            c.number_format = "DD/MM/YYYY"
    if status.startswith("ON HOLD"):
        for col in range(1, 7):
            ws.cell(row=r, column=col).font = Font(color="A6A6A6")
    if no == "HOL":
        for col in range(1, 7):
            ws.cell(row=r, column=col).fill = PatternFill("solid", fgColor="FFFF00")
    r += 1
ws.cell(row=r + 1, column=1, value="Hannah = agency (Decor Staff Ltd), SprayTech = spray sub. Zak = apprentice, with Kev.")
for col, w in zip("ABCDEF", (8, 44, 20, 12, 9, 44)):
    ws.column_dimensions[col].width = w
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "JOB LIST Nov 25.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-decorators-list-01", "--headless",
                "--convert-to", "xls", "--outdir", tmp, src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "JOB LIST Nov 25.xls"), OUT)
shutil.rmtree(tmp)

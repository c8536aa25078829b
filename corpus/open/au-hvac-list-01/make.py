#!/usr/bin/python3
# Goldfields Air & Refrigeration, Ballarat: dispatch list kept in an old Excel workbook (.xls).
import datetime as dt, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

D = lambda d: dt.date(2024, 4, d)
T = dt.time
HOSP = ("24-301", "Ballarat Base Hospital", "Ballarat Central", "Chiller PM")
WW = ("24-302", "Woolworths Wendouree", "Wendouree", "Cool room service")
MOT = ("24-303", "Lake Gardens Motel", "Lake Wendouree", "Split install x12")
FED = ("24-304", "Federation Uni - Mt Helen", "Mt Helen", "AHU filters & belts")
SOV = ("24-305", "Sovereign Hill - cafe cool room", "Golden Point", "Breakdown")
BUN = ("24-306", "Bunnings Delacombe", "Delacombe", "VRF fault")
PRV = ("24-307", "Private res - 14 Sturt St", "Ballarat Central", "Ducted heating service")
ROWS = [
 (D(22), "Craig", HOSP, T(7, 30), "Booked", ""),
 (D(22), "Nathan", WW, T(7, 0), "Booked", ""),
 (D(22), "Tom", MOT, T(8, 0), "Booked", "units on site"),
 (D(22), "Adam", MOT, T(8, 0), "Booked", ""),
 (D(22), "Sarah", FED, T(8, 0), "Booked", ""),
 (D(23), "Craig", HOSP, T(7, 30), "Booked", ""),
 (D(23), "Nathan", SOV, T(8, 0), "Booked", ""),
 (D(23), "Nathan", BUN, T(13, 0), "Booked", "after Sov Hill"),
 (D(23), "Tom", MOT, T(8, 0), "Booked", ""),
 (D(23), "Adam", MOT, T(8, 0), "Booked", ""),
 (D(23), "Sarah", FED, T(8, 0), "Booked", ""),
 (D(24), "Craig", HOSP, T(7, 30), "Booked", "sign off PM report"),
 (D(24), "Nathan", ("24-302", "Woolworths Wendouree", "Wendouree", "Cool room - follow up"), T(7, 0), "Booked", ""),
 (D(24), "Tom", MOT, T(8, 0), "Booked", ""),
 (D(24), "Adam", MOT, T(8, 0), "Booked", ""),
 (D(24), "Sarah", PRV, T(9, 0), "Cancelled", "customer rang - rebook May"),
 (D(24), "Sarah", FED, T(8, 0), "Booked", ""),
 (D(25), "ALL", ("", "ANZAC DAY - PUBLIC HOLIDAY", "", ""), None, "", ""),
 (D(25), "Nathan", ("24-308", "Woolworths Wendouree", "Wendouree", "AFTER HOURS breakdown"), T(18, 30), "Booked", "on call - store rang"),
 (D(26), "Craig", ("", "A/L", "", ""), None, "", "bridging day"),
 (D(26), "Nathan", HOSP, T(7, 30), "Booked", "cover for Craig"),
 (D(26), "Tom", MOT, T(8, 0), "Booked", "commissioning"),
 (D(26), "Adam", MOT, T(8, 0), "Booked", ""),
]

def build(path):
    wb = Workbook()
    ws = wb.active
    ws.title = "Dispatch"
    bold = Font(bold=True)
    thin = Side(style="thin", color="FFA6A6A6")
    box = Border(left=thin, right=thin, top=thin, bottom=thin)
    ws["A1"] = "GOLDFIELDS AIR & REFRIGERATION - DISPATCH LIST"
    ws["A1"].font = Font(bold=True, size=12)
    ws["A2"] = "Week 17"
    hdr = ["Date", "Tech", "Job #", "Customer", "Suburb", "Type", "Time", "Status", "Notes"]
    for i, h in enumerate(hdr, 1):
        c = ws.cell(row=4, column=i, value=h)
        c.font = bold; c.border = box
    r = 5
    for date, tech, (job, cust, sub, typ), time, status, note in ROWS:
        vals = [date, tech, job or None, cust, sub or None, typ or None, time, status or None, note or None]
        for i, v in enumerate(vals, 1):
            c = ws.cell(row=r, column=i, value=v)
            c.border = box
            if i == 1: c.number_format = "dd-mmm-yy"
            if i == 7 and v is not None: c.number_format = "hh:mm"
        if status == "Cancelled":
            for i in range(1, 10):
                ws.cell(row=r, column=i).font = Font(color="FF808080", italic=True)
        if tech == "ALL":
            for i in range(1, 10):
                ws.cell(row=r, column=i).fill = PatternFill("solid", fgColor="FFFFD966")
        r += 1
    for col, w in zip("ABCDEFGHI", (11, 8, 8, 32, 17, 24, 7, 10, 26)):
        ws.column_dimensions[col].width = w
    wb.save(path)

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Dispatch wk17.xlsx")
build(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-au-hvac-list-01", "--headless",
                "--convert-to", "xls", "--outdir", ".", src], check=True, capture_output=True)
shutil.rmtree(tmp)

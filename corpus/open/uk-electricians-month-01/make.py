# Electrical contractor, Coventry: month calendar built from an Excel calendar template
# (day numbers are formulas off the month cell; the file was last saved by LibreOffice, so values are cached)
import datetime, os, shutil, subprocess, tempfile
from openpyxl import Workbook
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

OUT = "June 2026 - sparks.xlsx"
WH, EA, TH, PR = "Whitley LED", "Earlsdon rewires", "Tile Hill care home EICR", "Priory St lab"
def B(*lines): return "\n".join(lines)
BOX = {}
for d in (1, 2, 3, 4, 5):
    BOX[d] = B(WH + " - Raj, Mark, Pete", EA + " - Stacey, Dom", TH + " - Leon")
for d in (8, 9, 10, 11, 12):
    BOX[d] = B(WH + " - Raj, Mark", EA + " - Stacey, Dom, Pete", TH + " - Leon")
BOX[10] = B(WH + " - Raj, Mark", EA + " - Stacey, Pete", TH + " - Leon", "Dom - college")
BOX[11] = B(WH + " - Raj, Mark", EA + " - Stacey, Dom, Pete", TH + " - Leon", PR + " - Cov Data Cabling (sub)")
for d in (15, 16, 17, 18, 19):
    BOX[d] = B(PR + " - Raj, Mark, Leon", EA + " - Stacey, Dom, Pete")
BOX[16] = B(PR + " - Raj, Mark, Leon", EA + " - Stacey, Dom")
BOX[18] = B(PR + " - Raj, Mark, Leon", EA + " - Stacey, Dom, Pete", TH + " - Stacey (re-test)")
for d in (22, 23, 24, 25):
    BOX[d] = B(PR + " - Raj, Mark, Leon, Pete", EA + " - Stacey, Dom")
BOX[26] = B(PR + " - Raj, Mark, Leon, Pete", EA + " - Stacey, Dom", "Mark - hol (26th-30th)")
BOX[29] = B(PR + " - Raj, Leon, Pete", EA + " - Stacey, Dom", "Mark - hol")
BOX[30] = B(PR + " - Raj, Leon, Pete", EA + " - Stacey, Dom", TH + " - re-test TBC", "Mark - hol")
thin = Side(style="thin")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
GREY = PatternFill("solid", fgColor="D9D9D9")
WKND = PatternFill("solid", fgColor="F2F2F2")
wb = Workbook()
ws = wb.active
ws.title = "Calendar"
ws["A1"] = datetime.datetime(2026, 6, 1)
ws["A1"].number_format = "mmmm yyyy"
ws["A1"].font = Font(bold=True, size=18)
ws["D1"] = "MERCIA ELECTRICAL - WHO'S WHERE"
ws["D1"].font = Font(bold=True, size=12)
for i, d in enumerate(["MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"]):
    c = ws.cell(row=3, column=1 + i, value=d)
    c.font = Font(bold=True, color="FFFFFF")
    c.fill = PatternFill("solid", fgColor="2F5597")
    c.alignment = Alignment(horizontal="center")
first = datetime.date(2026, 6, 1) - datetime.timedelta(days=datetime.date(2026, 6, 1).weekday())
r = 4
prev = None
for w in range(6):
    for i in range(7):
        day = first + datetime.timedelta(days=7 * w + i)
        c = ws.cell(row=r, column=1 + i)
        if prev is None:
            c.value = "=A1-WEEKDAY(A1,3)"
        elif i == 0:
            c.value = "=G%d+1" % (r - 2)
        else:
            c.value = "=%s%d+1" % (chr(64 + i), r)
        prev = c
        c.number_format = "d"
        c.font = Font(bold=True, color="808080" if day.month != 6 else "000000")
        c.alignment = Alignment(horizontal="right")
        body = ws.cell(row=r + 1, column=1 + i, value=BOX.get(day.day) if day.month == 6 else None)
        body.alignment = Alignment(wrap_text=True, vertical="top")
        for cc in (c, body):
            cc.border = box
            if day.month != 6:
                cc.fill = GREY
            elif i >= 5:
                cc.fill = WKND
    ws.row_dimensions[r + 1].height = 70
    r += 2
ws.cell(row=r + 1, column=1, value="Pete = improver (our books).  Cov Data Cabling = sub.  Dom = apprentice.")
for i in range(7):
    ws.column_dimensions[chr(65 + i)].width = 30

tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "src.xlsx")
wb.save(src)
os.makedirs(os.path.join(tmp, "out"))
subprocess.run(["libreoffice", "-env:UserInstallation=file:///tmp/lo-uk-electricians-month-01", "--headless",
                "--convert-to", "xlsx", "--outdir", os.path.join(tmp, "out"), src], check=True, capture_output=True)
shutil.copy(os.path.join(tmp, "out", "src.xlsx"), OUT)
shutil.rmtree(tmp)

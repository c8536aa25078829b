# Allegheny Electric Co. - weekly manpower sheet. The office still saves it as an old .xls (Excel 97-2003).
# Written with openpyxl, then saved as .xls by LibreOffice.
import openpyxl, os, subprocess, tempfile, shutil
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Week 11"
ws["A1"] = "ALLEGHENY ELECTRIC CO. - MANPOWER"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "WEEK 11  (3/9/26 - 3/15/26)"
ws["A2"].font = Font(bold=True)
hdr = ["Employee", "Class", "Fri 3/6", "Mon 3/9", "Tue 3/10", "Wed 3/11", "Thu 3/12", "Fri 3/13", "Sat 3/14", "Sun 3/15", "Notes"]
ws.append([])
ws.append(hdr)
for c in ws[4]:
    c.font = Font(bold=True)
    c.fill = PatternFill("solid", fgColor="FFFFE699")
rows = [
    ("Dombrowski, S.", "FM", "2611", "2611", "2611", "2611", "2611", "2611", "", "", ""),
    ("Kowalski, J.", "JW", "2611", "2611", "2611", "2611", "2611", "2611", "", "", ""),
    ("Nguyen, A.", "AP", "2611", "2611", "2611", "2611", "2611", "2611", "", "", ""),
    ("Fischer, K.", "AP", "2611", "2611", "2611", "2611", "2611", "2611", "2611 OT", "", "Sat 7-11:30"),
    ("Sommers, R.", "JW", "2604", "VAC", "VAC", "VAC", "2611", "2611", "", "", ""),
    ("Kowalski, M.", "JW", "2604", "2604", "2604", "2604", "2604", "2604", "", "", ""),
    ("O'Brien, P.", "JW", "2604", "2604", "2604", "2604", "2604", "2604", "", "", ""),
    ("Reilly, S.", "AP", "2604", "2604", "2604", "2604", "SICK", "2604", "", "", ""),
    ("Brennan, T.", "JW", "SHOP", "SHOP", "2604", "2604", "2604", "2604", "", "", "Tom - jury duty Thu"),
    ("Hartman, G.", "FM", "2598", "2598", "2598", "2598", "2598", "2598", "", "", ""),
    ("Lutz, C.", "JW", "2598", "2598", "2598", "2598", "2598", "2598", "", "", ""),
    ("Washington, K.", "AP", "2598", "2598", "2598", "2598 / 2615", "2598", "2598", "", "", ""),
    ("Lewis, D.", "AP", "2598", "2598", "JATC", "2598", "2598", "2598", "", "", "apprentice school Tue"),
    ("Petrakis, N.", "JW", "2615", "2615", "2615", "2615", "2615", "2615", "", "", ""),
    ("Haddad, S.", "JW", "2615", "2615", "2615", "2615", "2615", "2615", "", "", ""),
    ("Delgado, M.", "AP", "2615", "2615", "2615", "2615", "2615", "", "", "", ""),
    ("OPEN - need 1 JW", "", "", "", "", "", "", "2620", "", "", "site survey w/ county"),
]
for r in rows:
    ws.append(list(r))
n = ws.max_row
ws.append([])
ws.append(["", "Total men", 16, 15, 14, 15, 15, 14, 1, 0])
ws.append([])
ws.append(["JOBS: 2611 = UPMC Shadyside 5th fl reno   2604 = PNC Park LED retrofit   2598 = Bethel Park HS addition"])
ws.append(["      2615 = Giant Eagle #4021 refrig circuits   2620 = Allegheny County Jail - site survey   SHOP = Carnegie shop"])
ws.append(["FM = foreman  JW = journeyman  AP = apprentice  JATC = apprentice school"])
for r in range(5, n + 1):
    for c in range(1, 12):
        ws.cell(r, c).border = Border(bottom=Side(style="hair", color="FFBFBFBF"))
ws.column_dimensions["A"].width = 20
ws.column_dimensions["B"].width = 6
for col in "CDEFGHIJ":
    ws.column_dimensions[col].width = 11
ws.column_dimensions["K"].width = 26
ws.column_dimensions["C"].hidden = True   # last Friday, kept for reference
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Manpower Wk 11.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file://%s/lo" % tmp, "--headless", "--convert-to", "xls",
                "--outdir", ".", src], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
shutil.rmtree(tmp)

# Rio Grande Heating & Cooling - weekly tech grid. The office uses LibreOffice Calc and saves .ods.
# Written with openpyxl, then saved as .ods by LibreOffice.
import openpyxl, os, subprocess, tempfile, shutil
from openpyxl.styles import Font, PatternFill, Alignment, Border, Side

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Techs"
thin = Side(style="thin", color="FF808080")
box = Border(left=thin, right=thin, top=thin, bottom=thin)
ws["A1"] = "RIO GRANDE HEATING & COOLING"
ws["A1"].font = Font(bold=True, size=13)
ws["A2"] = "Tech schedule - week of 2/22/27"
ws.append([])
ws.append(["Tech", "Mon 2/22", "Tue 2/23", "Wed 2/24", "Thu 2/24", "Fri 2/26", "Sat 2/27", "Notes"])
for c in ws[4]:
    c.font = Font(bold=True); c.fill = PatternFill("solid", fgColor="FFFFD966"); c.border = box
rows = [
    ("Adrian Baca", "7:30 Duran - no heat; 11:00 Sedillo - furnace tune", "7:30 Presbyterian Clinic NE - RTU-2",
     "8:00 Duran - part install; 1:00 Otero - thermostat", "7:30 Presbyterian Clinic NE - RTU-2", "8:00 Vigil - no heat", "", ""),
    ("Lorenzo Chavez", "7:00 Nob Hill Co-op - walk-in", "7:00 Nob Hill Co-op - walk-in", "7:30 Sandia Vista Apts - boiler #1",
     "7:30 Sandia Vista Apts - boiler #1", "7:30 Griego - heat pump", "", ""),
    ("Dev Patel (appr)", "w/ Lorenzo", "w/ Lorenzo", "w/ Lorenzo", "w/ Lorenzo", "w/ Lorenzo", "", ""),
    ("Kim Tafoya", "8:00 Armijo - furnace tune; 10:30 Lucero - furnace tune; 1:30 Pino - furnace tune",
     "8:00 Montoya - no heat; 8:00 Lujan - furnace tune", "8:00 Rio Rancho HS - boiler PM", "8:00 Rio Rancho HS - boiler PM",
     "8:00 Candelaria - duct repair", "", ""),
    ("Mark Sandoval", "INSTALL - Maestas 3T + furnace", "INSTALL - Maestas", "INSTALL - Zamora 2.5T", "",
     "INSTALL - Zamora 2.5T", "", ""),
    ("Jess Romero", "INSTALL - Maestas 3T + furnace", "INSTALL - Maestas", "INSTALL - Zamora 2.5T", "INSTALL - Zamora 2.5T",
     "INSTALL - Zamora 2.5T", "", ""),
    ("Paul Begay", "7:30 Tijeras Elem - unit vents", "7:30 Tijeras Elem - unit vents", "SICK", "7:30 Chavez - no heat",
     "PTO", "", "Paul - Trujillo warranty Fri 10am (cust asked for him)"),
    ("UNASSIGNED", "", "", "9:00 Los Ranchos Senior Ctr - boiler (mgmt called)", "", "", "", ""),
]
for r in rows:
    ws.append(list(r))
    for c in ws[ws.max_row]:
        c.alignment = Alignment(wrap_text=True, vertical="top"); c.border = box
n = ws.max_row
ws.merge_cells(start_row=5, start_column=7, end_row=n, end_column=7)
ws.cell(5, 7, "ON CALL:\nAdrian")
ws.cell(5, 7).alignment = Alignment(horizontal="center", vertical="center", wrap_text=True)
ws.append([])
ws.append(["PM = preventive maintenance. Installs run all day."])
ws.column_dimensions["A"].width = 17
for col in "BCDEF":
    ws.column_dimensions[col].width = 30
ws.column_dimensions["G"].width = 10
ws.column_dimensions["H"].width = 34
tmp = tempfile.mkdtemp()
src = os.path.join(tmp, "Tech Schedule wk 2-22-27.xlsx")
wb.save(src)
subprocess.run(["libreoffice", "-env:UserInstallation=file://%s/lo" % tmp, "--headless", "--convert-to", "ods",
                "--outdir", ".", src], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
shutil.rmtree(tmp)


# --- pin zip timestamps and the metadata dates so every run writes the same bytes ---
def _pin_ods(path, stamp):
    import zipfile, re
    with zipfile.ZipFile(path) as z:
        items = [(i.filename, z.read(i.filename), i.compress_type) for i in z.infolist()]
    with zipfile.ZipFile(path, "w") as z:
        for name, data, ct in items:
            if name == "meta.xml":
                data = re.sub(rb"(<(?:meta:creation-date|dc:date)>)[^<]*", lambda m: m.group(1) + stamp.encode(), data)
                data = re.sub(rb"<meta:editing-duration>[^<]*</meta:editing-duration>", b"", data)
                data = re.sub(rb"<meta:generator>[^<]*</meta:generator>", b"<meta:generator>LibreOffice</meta:generator>", data)
            zi = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            zi.compress_type = zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED
            z.writestr(zi, data)
_pin_ods("Tech Schedule wk 2-22-27.ods", "2027-02-19T16:30:00")

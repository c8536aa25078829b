# Albuquerque facilities company - Thanksgiving week roster with shift codes, Word table (bilingual)
import datetime, os, zipfile
from docx import Document
from docx.shared import Pt, Cm
from docx.enum.section import WD_ORIENT

OUT = "Roster Thanksgiving week 2027.docx"


def stable(path, when=(2027, 11, 19, 15, 45, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


doc = Document()
sec = doc.sections[0]
sec.orientation = WD_ORIENT.LANDSCAPE
sec.page_width, sec.page_height = sec.page_height, sec.page_width
doc.styles["Normal"].font.name = "Calibri"
doc.styles["Normal"].font.size = Pt(10.5)
p = doc.add_paragraph(); r = p.add_run("HIGH DESERT FACILITY SERVICES"); r.bold = True; r.font.size = Pt(14)
doc.add_paragraph("ROSTER — Thanksgiving week / Semana de Acción de Gracias — Nov 22–26, 2027")
rows = [
    ("Tech / Técnico", "Building / Edificio", "Mon 11/22", "Tue 11/23", "Wed 11/24", "Thu 11/25", "Fri 11/26"),
    ("Manuel Baca", "Sandia Tech Park B3", "D", "D", "D", "H", "D"),
    ("Ernesto Chávez", "Sandia Tech Park B3", "D", "D", "E", "H", "D"),
    ("Dominic Sandoval", "Sandia Tech Park B3", "D", "D", "D", "H", "D / D @UT"),
    ("Lorenzo Sena", "Rio Grande Medical Offices", "D", "D", "D", "OC", "D"),
    ("Josefina Trujillo", "Rio Grande Medical Offices", "E", "E", "E", "H", "E"),
    ("Rebecca Gallegos", "Rio Grande Medical Offices", "D", "D", "D", "H", "PTO"),
    ("Adrián Montoya", "Uptown Towers", "D", "D", "D", "H", "D"),
    ("Felipe Garcia", "Uptown Towers", "E", "E", "E", "H", "E"),
    ("Tomás Lucero", "Westside Distribution (24/7)", "D", "D", "D", "PTO", "D"),
    ("Gilbert Romero", "Westside Distribution (24/7)", "E", "E", "E", "H", "E"),
    ("OPEN / ABIERTO", "Westside Distribution (24/7)", "", "", "", "D – need 1", ""),
]
t = doc.add_table(rows=len(rows), cols=7)
t.style = "Table Grid"
for i, row in enumerate(rows):
    for j, v in enumerate(row):
        t.cell(i, j).text = v
        if i == 0:
            t.cell(i, j).paragraphs[0].runs[0].bold = True
doc.add_paragraph()
doc.add_paragraph("KEY / CLAVE: D = day shift / turno de día 7:00–3:30 · E = evening / tarde 3:00–11:30 · "
                  "OC = on call / de guardia (phone, not on site) · H = holiday / feriado (paid) · PTO = time off / vacaciones · "
                  "@UT = at Uptown Towers instead of the building in column 2")
doc.add_paragraph("Thanksgiving Thu 11/25: all buildings closed except Westside Distribution (24/7). Medical Offices on call only.")
doc.add_paragraph("Fri 11/26 (Black Friday): Uptown Towers retail floors open 6 AM — expect heavy traffic.")
doc.add_paragraph("Time off: Rebecca Gallegos PTO Wed 11/24 – Fri 11/26 · Tomás Lucero PTO Thu 11/25.")
doc.add_paragraph("Questions / preguntas: Yvonne (505) 555-0134")
doc.core_properties.author = "Yvonne Ortiz"
doc.core_properties.created = datetime.datetime(2027, 11, 19, 14, 0, 0)
doc.core_properties.modified = datetime.datetime(2027, 11, 19, 15, 45, 0)
doc.save(OUT)
stable(OUT)

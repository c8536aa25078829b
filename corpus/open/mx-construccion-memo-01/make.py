# Circular en Word con la tabla de cuadrillas de la semana - Grupo Constructor del Bajío (León, Gto.)
import datetime, os, zipfile
from docx import Document
from docx.shared import Pt, Cm
from docx.enum.section import WD_ORIENT

OUT = "Circular 41-2026 programa cuadrillas sem 42.docx"


def stable(path, when=(2026, 10, 9, 17, 20, 0)):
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
sec.left_margin = sec.right_margin = Cm(1.5)
doc.styles["Normal"].font.name = "Arial"
doc.styles["Normal"].font.size = Pt(10)
p = doc.add_paragraph(); r = p.add_run("GRUPO CONSTRUCTOR DEL BAJÍO, S.A. DE C.V."); r.bold = True; r.font.size = Pt(14)
doc.add_paragraph("CIRCULAR No. 41/2026")
doc.add_paragraph("León, Gto., a 9 de octubre de 2026")
doc.add_paragraph("Para: cabos y personal de obra      De: Residencia de obra (Ing. Adriana Muñoz)")
doc.add_paragraph("Asunto: Programa de cuadrillas, semana 42 (lunes 12 a sábado 17 de octubre)")
doc.add_paragraph("Claves de obra: TMC = Torre Médica Campestre · CR = Fracc. Cañada del Refugio, viviendas 40-52 · "
                  "PI = Nave Puerto Interior · BLM = Remodelación sucursal bancaria Blvd. López Mateos")
rows = [
    ("Cuadrilla", "Integrantes", "Lun 12", "Mar 13", "Mié 14", "Jue 15", "Vie 16", "Sáb 17"),
    ("C1 Colados", "Efraín Ramírez (cabo), Luciano Torres, Marcelino Rocha, Isaías León", "TMC (colado losa 5)", "TMC", "CR", "CR", "PI", "PI"),
    ("C2 Albañilería", "Tomás Campos (cabo), Eusebio Ruiz, Cirilo Mendoza, Hipólito Aguirre", "CR", "CR", "CR", "CR", "CR", "CR"),
    ("C3 Albañilería", "Abundio Sierra (cabo), Filemón Durán, Rosendo Vera, Crispín Lara", "TMC", "TMC", "TMC", "TMC", "TMC", "TMC"),
    ("C4 Acabados", "Leticia Ortega (cabo), Norberto Gil, Valentín Pizano", "BLM", "BLM", "BLM", "BLM", "BLM", "descanso"),
    ("C5 Estructura", "Agapito Reyna (cabo), Simón Barrón, Teófilo Amador", "PI", "PI", "PI", "PI", "PI", "PI"),
    ("Velador", "Macario Soto", "TMC noche", "TMC noche", "TMC noche", "TMC noche", "TMC noche", "TMC noche"),
    ("Chofer", "Pancracio Lugo", "Almacén / traslados", "Almacén / traslados", "Almacén / traslados", "Almacén / traslados", "Almacén / traslados", ""),
]
t = doc.add_table(rows=len(rows), cols=8)
t.style = "Table Grid"
for i, row in enumerate(rows):
    for j, v in enumerate(row):
        c = t.cell(i, j)
        c.text = v
        if i == 0:
            c.paragraphs[0].runs[0].bold = True
widths = [Cm(2.6), Cm(7.4)] + [Cm(2.6)] * 6
for row in t.rows:
    for j, c in enumerate(row.cells):
        c.width = widths[j]
doc.add_paragraph()
doc.add_paragraph("Notas de la semana:")
for n in ["Marcelino Rocha (C1) de vacaciones miércoles 14 y jueves 15.",
          "Isaías León (C1) se queda en el almacén lunes y martes para recibir varilla (no va al colado).",
          "Miércoles 14: Filemón Durán (C3) se pasa a CR con C1 para el colado de losas; regresa a TMC el jueves.",
          "Jueves 15: Simón Barrón (C5) también va a BLM a soldar la marquesina.",
          "Sábado 17: el banco pidió trabajar en BLM (medio día) — sin cuadrilla, ¿quién?",
          "Sábado medio día (7:00 a 13:00) para todos los que trabajan."]:
    doc.add_paragraph(n, style="List Bullet")
doc.add_paragraph("Atentamente, Ing. Adriana Muñoz — Residente de obra")
doc.core_properties.author = "Adriana Muñoz"
doc.core_properties.created = datetime.datetime(2026, 10, 9, 16, 0, 0)
doc.core_properties.modified = datetime.datetime(2026, 10, 9, 17, 20, 0)
doc.save(OUT)
stable(OUT)

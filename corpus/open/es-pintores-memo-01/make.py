# Memorándum de Word con la planificación semanal - Pinturas Ebro (Zaragoza)
import datetime, os, zipfile
from docx import Document
from docx.shared import Pt, Cm
from docx.enum.section import WD_ORIENT

OUT = "Memo planificacion 13-17 octubre.docx"


def stable(path, when=(2025, 10, 10, 13, 15, 0)):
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
sec.left_margin = sec.right_margin = Cm(1.8)
doc.styles["Normal"].font.name = "Calibri"
doc.styles["Normal"].font.size = Pt(10.5)
h = doc.add_paragraph()
run = h.add_run("PINTURAS EBRO, S.L. — MEMORÁNDUM INTERNO")
run.bold = True; run.font.size = Pt(14)
for k, v in [("Para", "todo el personal de obra"), ("De", "Marta (oficina)"), ("Fecha", "10 de octubre de 2025"),
             ("Asunto", "Planificación semana del 13 al 17 de octubre")]:
    p = doc.add_paragraph()
    r1 = p.add_run(f"{k}: "); r1.bold = True
    p.add_run(v)
doc.add_paragraph("Buenos días a todos. Recordad que el lunes 13 es festivo en Aragón (se traslada el Pilar, que este año cae en domingo). "
                  "Empezamos el martes. Os paso cómo queda la semana:")
rows = [
    ("Obra / dirección", "Martes 14", "Miércoles 15", "Jueves 16", "Viernes 17", "Observaciones"),
    ("C/ Delicias 45, 3º B — piso completo", "Jesús y Marisa", "Jesús y Marisa", "Jesús", "Jesús y Marisa", "Plástico blanco roto en todo; techos gotelé"),
    ("Comunidad Paseo Sagasta 12 — escalera", "Quique", "Quique, Ángel", "Quique, Ángel", "Ángel", "Presidente: Sr. Lahoz 976 22 33 44"),
    ("Colegio Santa Ana (Utebo) — aulas", "Andrés, Pili (16:00)", "Andrés, Pili (16:00)", None, "Andrés, Pili, Quique (16:00)", "Solo por la tarde, cuando salen los alumnos"),
    ("Local Coso 98 — tienda", "(el cliente entrega llaves el miércoles)", "Pili (mañana)", "Andrés, Pili", "Marisa", ""),
    ("Portal Avda. Goya 30 — retoques", "", "¿?", "", "", "Lo pidió el administrador para el miércoles"),
    ("Chalet Cuarte (Sres. Aznar) — fachada", "EN ESPERA", "EN ESPERA", "EN ESPERA", "EN ESPERA", "Pendiente del andamio, no empezar hasta nueva orden"),
]
t = doc.add_table(rows=len(rows), cols=6)
t.style = "Table Grid"
for i, row in enumerate(rows):
    for j, v in enumerate(row):
        cell = t.cell(i, j)
        par = cell.paragraphs[0]
        if v is None:  # jueves colegio: tachado y nota
            rr = par.add_run("Andrés, Pili")
            rr.font.strike = True
            par.add_run(" sin colegio (jornada de puertas abiertas)")
        else:
            rr = par.add_run(v)
            if i == 0:
                rr.bold = True
widths = [Cm(6.0), Cm(3.6), Cm(3.6), Cm(3.6), Cm(3.6), Cm(5.5)]
for row in t.rows:
    for j, c in enumerate(row.cells):
        c.width = widths[j]
doc.add_paragraph()
doc.add_paragraph("Ausencias:")
doc.add_paragraph("Marisa el jueves 16 médico (todo el día).", style="List Bullet")
doc.add_paragraph("Jesús el viernes 17 de vacaciones (se hace puente propio).", style="List Bullet")
doc.add_paragraph("La furgoneta grande la lleva Quique toda la semana; la pequeña, Andrés.")
doc.add_paragraph("Cualquier duda, llamadme. Marta — 976 40 12 12")
doc.core_properties.author = "Marta"
doc.core_properties.created = datetime.datetime(2025, 10, 10, 12, 0, 0)
doc.core_properties.modified = datetime.datetime(2025, 10, 10, 13, 15, 0)
doc.core_properties.last_modified_by = "Marta"
doc.core_properties.revision = 3
doc.save(OUT)
stable(OUT)

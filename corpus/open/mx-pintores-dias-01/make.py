# Programa de Semana Santa en Word, una tablita por día - Pinturas Tena (Morelia)
import datetime, os, zipfile
from docx import Document
from docx.shared import Pt

OUT = "Programa Semana Santa 2025.docx"


def stable(path, when=(2025, 4, 11, 19, 10, 0)):
    tmp = path + ".tmp"
    with zipfile.ZipFile(path) as zin, zipfile.ZipFile(tmp, "w", zipfile.ZIP_DEFLATED) as zout:
        for it in zin.infolist():
            zi = zipfile.ZipInfo(it.filename, date_time=when)
            zi.compress_type = zipfile.ZIP_DEFLATED
            zout.writestr(zi, zin.read(it.filename))
    os.replace(tmp, path)


doc = Document()
doc.styles["Normal"].font.name = "Calibri"
doc.styles["Normal"].font.size = Pt(11)
p = doc.add_paragraph()
r = p.add_run("PINTURAS TENA — Programa Semana Santa 2025 (del 14 al 19 de abril)")
r.bold = True; r.font.size = Pt(15)
doc.add_paragraph("Muchachos, aquí va la semana. Pepe pidió el miércoles para ir a Uruapan. Cualquier cosa me hablan. — Don Salvador")


def dia(titulo, filas):
    q = doc.add_paragraph()
    rr = q.add_run(titulo); rr.bold = True; rr.underline = True
    if not filas:
        return
    t = doc.add_table(rows=1 + len(filas), cols=2)
    t.style = "Light Grid Accent 1"
    t.cell(0, 0).text = "Quién"
    t.cell(0, 1).text = "Obra / hora"
    for i, (a, b) in enumerate(filas, 1):
        t.cell(i, 0).text = a
        t.cell(i, 1).text = b


dia("Lunes 14", [("Chava y Rubén", "Casa Sra. Villicaña (Col. Chapultepec)"), ("Pepe y Nico", "Hotel Posada Guadiana – lobby y pasillos"),
                 ("Tavo", "Consultorio Dr. Pardo – 4 pm, cuando cierran")])
dia("Martes 15", [("Chava y Rubén", "Casa Sra. Villicaña"), ("Pepe y Nico", "Hotel Posada Guadiana"),
                  ("Nico y Tavo", "Salón Las Camelias – medir y cotizar, 9 am"), ("Tavo", "Consultorio Dr. Pardo – 4 pm")])
dia("Miércoles 16", [("Chava", "Casa Sra. Villicaña"), ("Rubén", "Salón Las Camelias – fondo paredes"),
                     ("Pepe y Nico", "Hotel Posada Guadiana"), ("Tavo", "descanso (lo pidió)"),
                     ("Rubén", "Consultorio Dr. Pardo – 4 pm, al salir de Las Camelias")])
dia("Jueves 17 y Viernes 18 — JUEVES Y VIERNES SANTO: no se trabaja, felices vacaciones", [])
dia("Sábado 19 (Sábado de Gloria)", [("Pepe y Nico", "Hotel Posada Guadiana – terminar lobby, el gerente lo pidió"),
                                      ("Chava, Rubén y Tavo", "descansan")])
doc.add_paragraph()
doc.add_paragraph("Personal: Salvador Tena hijo (Chava), Rubén Ayala, José Zavala (Pepe), Nicolás Béjar (Nico), Gustavo Cisneros (Tavo).")
doc.add_paragraph("La pintura del hotel (Comex vinílica blanco ostión) ya está en la bodega.")
doc.core_properties.author = "Salvador Tena"
doc.core_properties.created = datetime.datetime(2025, 4, 11, 18, 30, 0)
doc.core_properties.modified = datetime.datetime(2025, 4, 11, 19, 10, 0)
doc.save(OUT)
stable(OUT)

# Mensajes del encargado en el grupo de WhatsApp, exportados y guardados como .txt (Sevilla)
OUT = "Chat de WhatsApp con OBRAS Electricidad Giralda.txt"
TEXT = """15/6/25, 20:38 - Paco Encargado: Buenas noches equipo, así queda la semana 👇
15/6/25, 20:41 - Paco Encargado: LUNES 16
- Manolo + Rafa: local C/ Feria 42, a las 8
- Juanma: Nave Store (Polígono Store, calle A nave 7)
- Dani conmigo a Tomares (chalet Sr. Benítez)
15/6/25, 20:43 - Paco Encargado: MARTES 17
igual que el lunes
15/6/25, 20:47 - Paco Encargado: MIÉRCOLES 18
- Manolo + Rafa: Feria 42 a las 8
- Rafa: Los Remedios a las 8, portal 3 (urgente, el administrador)
- yo con Dani: Los Remedios por la mañana
- Juanma + Dani: Colegio Sagrada Familia, cambio de cuadros a las 15:00 (cuando salen los niños)
15/6/25, 20:49 - Paco Encargado: JUEVES 19 es Corpus, fiesta en Sevilla, no se trabaja 🎉
15/6/25, 20:52 - Paco Encargado: VIERNES 20
- Manolo: Feria 42
- Rafa: viernes libre (asuntos propios)
- Juanma: Nave Store
- yo: Tomares
- Colegio: hay que volver el viernes a terminar, ¿quién puede?
15/6/25, 20:55 - Manolo Gómez: 👍
15/6/25, 21:03 - Rafa Ortega: Ok jefe
16/6/25, 7:15 - Paco Encargado: Cambio: Rafa hoy a Store con Juanma que ha llegado el material. Manolo solo en Feria
16/6/25, 7:16 - Juanma Prieto: <Multimedia omitido>
16/6/25, 7:16 - Juanma Prieto: Aquí está el pedido
16/6/25, 9:30 - Manolo Gómez: Ok
16/6/25, 13:02 - Paco Encargado: Juanma mañana martes no viene, tiene médico
16/6/25, 13:04 - Dani Aprendiz: Paco mañana a q hora en Tomares?
16/6/25, 13:05 - Paco Encargado: 8 y media
"""
with open(OUT, "w", encoding="utf-8", newline="\n") as f:
    f.write(TEXT)

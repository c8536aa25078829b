#!/usr/bin/python3
# Dave's weekly group text to the fencing crew (Waikato), pasted by the office into a text file.
text = """Crew - this wk

Mon 2/3
Hemi + Jake + Sam (new fulla) - Te Rapa, post & rail (Hendersons). 7am at the yard
Tom - Cambridge deer fence w/ Rob (digger)
Nikau - yard, load out for Cambridge then help Tom pm

Tue 3/3
Hemi + Jake + Sam - Te Rapa
Tom + Nikau - Cambridge deer fence
Rob digger at Cambridge till lunch

Wed 4/3
same as tue

Thu 5/3
Hemi - Te Rapa finish off
Jake - dentist am, Te Rapa after
Tom - Cambridge
Nikau - Ohaupo pool fence, quote + measure

Fri 6/3
Hemi + Jake + Nikau + Sam - Ohaupo pool fence
Tom - Cambridge, Ohaupo
Rob - not needed

Sat - nothing, rain forecast

Nikau off Fri for his cousin's wedding
Cheers
Dave
"""
with open("crew text wk 2 March.txt", "w", encoding="utf-8", newline="\n") as fh:
    fh.write(text)

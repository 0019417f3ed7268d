#pragma once
// Listing headers and margins of the calculation programs' text listings, and the two procedures
// that do nothing which some drawing and alignment steps are given as their callbacks.

#include <ctime>
#include <string>

#include "common/archivo_texto.hpp"

// Module line of the listing header for a module code; "" for a code without a line.
std::string linea_modulo_listado(int codigo);

// The listing header: organisation line, module line, edition line and an empty line; then, when
// the job title is not empty, the title, an empty line, the date and the time of the run. Every
// text line starts with `sangria` blanks. An empty edition means "2.81"; an empty date
// "12.11.2009". A code without a module line writes only its indent, on the edition's line.
void escribe_cabecera_listado(TArchivoTexto& f, const std::string& titulo_obra, int codigo_modulo,
                              int sangria, const std::string& edicion = "",
                              const std::string& fecha = "");
// The walls program's header: organisation and program, title, empty line, job, empty line.
void escribe_cabecera_muros(TArchivoTexto& f, const std::string& texto_obra,
                            const std::string& programa, const std::string& titulo);
// n blanks, without ending the line (the left margin of listing lines).
void escribe_blancos(TArchivoTexto& f, int n);
// 79 - n dashes, then the end of the line (n: columns already written on it).
void subraya_linea(TArchivoTexto& f, int n);

// Do nothing: callbacks for steps that need none.
void procedimiento_vacio_zir(int n);
void procedimiento_vacio_texto(const std::string& texto);

// The first line of both headers.
extern const std::string LineaOrganizacion;

// The run's moment in the Spanish short forms: "dd/mm/yyyy" and "hh:mm:ss" (local time).
std::string fecha_actual_texto();
std::string hora_actual_texto();
// A given moment as "dd/mm/yyyy hh:mm:ss" (local time).
std::string fecha_hora_texto(std::time_t momento);

#pragma once
// History windows of the time-dependent results: curvature of a bar section
// through time, stresses along the structure at one time (concrete or
// structural steel), stress history of an active-steel family at a section and
// stress history of one part of a concrete section. Each picks one series out
// of a result file of the job, writes it as a small table file, lists the table
// and draws it.
//
// The numbers typed in their fields (nodes, bars, sections, parts and families from 1 and within
// the model read last, times >= 0) are read by campos_vasmo.hpp before any table is written: a
// field typed wrong is refused naming its caption, and no table is written.

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"

namespace vasmo_ventanas {

// The bar and the section (1..3) of a section code of the result files: the
// bar's number followed by one digit for the section (123 is bar 12, section
// 3).
void separa_codigo_seccion(int codigo, int& barra, int& seccion);

// Lines of a result file after the first line equal to (or, with `contiene`,
// containing) the header and `salta` more lines; a file that does not open is
// reported and reads as empty, a missing header gives no lines.
std::vector<std::string> lineas_resultados(const std::string& archivo, const std::string& cab,
                                           bool contiene, int salta);
// One part line of <job>.SIG with the time, bar and section in force.
struct LineaParteSig {
  double tiempo = 0.0;
  int barra = 0;
  int seccion = 0;  // number in the whole frame
  int parte = 0;
  TensionParte tension;
};
// The part lines of the lines of <job>.SIG after its head: a line of 6 fields
// holds time, bar, section and part, one of 5 fields bar, section and part, one
// of 4 fields section and part; the stresses are the last field of that line
// and of the next one. A field that is not a number counts -1000 (a code that
// is not a number leaves the line out).
std::vector<LineaParteSig> lee_partes_sig(const std::vector<std::string>& lineas);

// Curvature history of a bar section, from <job>.DEF.
class TVasmoForm6 : public ui::Form {
 public:
  TVasmoForm6();

  ui::Label* Label1;
  ui::Edit* Edit1;  // bar
  ui::Label* Label2;
  ui::Edit* Edit2;  // section
  ui::Button* Button1;

  void Button1Click();
};

// The abscissae of the three sections of bar b of the model (start, middle,
// end).
void lee_abscisas_barra(int b, double abscisas[3]);
// Bars of the model already active before time t.
int cuenta_barras_activas_tiempo(double t);
// The parts of the sections of bar b at time t (within 0.0001), section 1..3 of
// the bar.
void lee_tensiones_partes_elemento(const std::vector<LineaParteSig>& partes, int b, double t,
                                   std::vector<TensionParte> secciones[3]);
// The table of structural-steel stresses at time t from <base>.AES:
// <base>-<t>-.AES.DPL; its name.
std::string extrae_tensiones_acero_tiempo(const std::string& base, const std::string& t);
// Draws that table in the shared window.
void dibuja_tensiones_acero_tiempo(const std::string& tabla, const std::string& t);

// Stresses along the structure at one time: concrete (<job>.SIG) or structural
// steel (<base>.AES).
class TVasmoForm7 : public ui::Form {
 public:
  TVasmoForm7();

  ui::RadioGroup* RadioGroup1;  // "- Material - ": "Hormigón", "Acero Estructural"
  ui::Label* Label1;
  ui::Edit* Edit1;  // time (concrete)
  ui::Label* Label2;
  ui::Edit* Edit2;  // part (concrete)
  ui::Label* Label3;
  ui::ComboBox* ComboBox1;  // time (steel)
  ui::Button* Button1;

  void Button1Click();
};

// Stress history of an active-steel family at a section, from
// <folder><name>.ACT.
class TVasmoForm9 : public ui::Form {
 public:
  TVasmoForm9();

  ui::Label* Label1;
  ui::Edit* Edit1;  // family
  ui::Label* Label2;
  ui::Edit* Edit2;  // section
  ui::Button* Button1;

  void Button1Click();
};

// The table Cable<f>-Sec<s>.ACT of the active-steel stresses of family f at
// section s read from `archivo` (.ACT); its name. Malformed fields end the
// request after their message.
std::string extrae_tensiones_cable(const std::string& archivo, int familia, int seccion);

// Stress history of one part of a concrete section, from <base>.SIG.
class TVasmoResTensHormF1 : public ui::Form {
 public:
  TVasmoResTensHormF1();

  ui::LabeledEdit* LabeledEdit1;  // bar
  ui::LabeledEdit* LabeledEdit2;  // section
  ui::LabeledEdit* LabeledEdit3;  // part
  ui::Button* Button1;

  void Button1Click();
};

// Writes one matched part line into the table: time/1000 and both stresses in
// MPa.
void escribe_tension_parte(TArchivoTexto& f, const LineaParteSig& linea);

extern TVasmoForm6* VasmoForm6;
extern TVasmoForm7* VasmoForm7;
extern TVasmoForm9* VasmoForm9;
extern TVasmoResTensHormF1* VasmoResTensHormF1;

}  // namespace vasmo_ventanas

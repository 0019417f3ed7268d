#pragma once
// Two small windows over the handbook's sections: "Trasladar/Rotar" (`TTRForm1`), which moves,
// turns and mirrors parts of the generic section while it is assembled, and "Depuración"
// (`TDepurar1`), which checks the active section at failure under an axial force and a bending
// direction.
//
// Geometry in metres, y horizontal, z as the section holds it; angles typed in degrees. A turn by
// Theta moves the points by -Theta about (Y0, Z0) in the sense of gira_puntos_poligono (counter-
// clockwise positive), so that Theta = 90 about the origin takes (1, 0) to (0, -1). A mirror
// reverses the order of the points as well, so that an outline keeps its orientation.
//
// Every button of "Trasladar/Rotar" works on SeccionGenerica, the generic section of the page
// "Crear Sec. Gen.": it writes the result as "Auxiliar.SEC" in the project's auxiliary folder and
// reads it back. The current part there is ParteEdicion (estado_golt.hpp).
//
// "Depuración" works on SeccionPrincipal and leaves it read back and turned by the angle; it
// writes the turned copy "<name>Girada.SEC" beside the section and keeps it in
// SeccionParametrica, with its slender plates reduced to their effective parts. Units: kN, kN m;
// compression negative. Its strains name the fibres as its picture draws them, z down: "eps,sup"
// the fibre drawn on top (zmin of the turned section), "eps,inf" the one drawn at the bottom
// (zmax); "xm" is the neutral axis's ordinate less zmax.

#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"

class TSeccion;
struct seccion;

namespace app {

// What a button of "Trasladar/Rotar" does to the points.
enum class Transformacion {
  Giro,                 // "R"
  Traslacion,           // "T"
  GiroYTraslacion,      // "R+T"
  TraslacionYGiro,      // "T+R"
  EspejoHorizontal,     // "HS": z := -z
  EspejoVertical        // "VS": y := -y
};

// The parts a transformation reaches: the items of "Aplicar a", in their order.
enum class AlcanceTransformacion { Parte = 0, Grupo = 1, Seccion = 2 };

// The fields of "Trasladar/Rotar": dy, dz, Y0, Z0 in m, Theta in degrees.
struct DatosTransformacion {
  double dy = 0.0, dz = 0.0, y0 = 0.0, z0 = 0.0, theta = 0.0;
};

// Turns every part of the section that is not a row of bars ('P', 'p') into a polygon part 'X'
// (its outline points stand for it from then on), then transforms the points (outline points, or
// the bar positions of a bar part) of the parts `alcance` reaches from part `parte_actual`: that
// part, the parts of its group, or every part. A current part outside 1..N reaches no part under
// "Parte" and "Grupo".
void transforma_partes_seccion(seccion& sec, int parte_actual, AlcanceTransformacion alcance,
                               Transformacion t, const DatosTransformacion& d);

class TTRForm1 : public ui::Form {
 public:
  TTRForm1();

  ui::ToolBar* ToolBar1 = nullptr;
  ui::ToolButton* ToolButtonGiro1 = nullptr;            // "R"
  ui::ToolButton* ToolButtonTraslada1 = nullptr;        // "T"
  ui::ToolButton* ToolButtonGirayTraslada1 = nullptr;   // "R+T"
  ui::ToolButton* ToolButtonTrasladayGira1 = nullptr;   // "T+R"
  ui::ToolButton* EspejoHoriz1 = nullptr;               // "HS"
  ui::ToolButton* EspejoVertical1 = nullptr;            // "VS"
  ui::ToolButton* ToolButton5 = nullptr;                // "Recargar"
  ui::GroupBox* GroupBox1 = nullptr;                    // "Traslación"
  ui::LabeledEdit* LabeledEdit1 = nullptr;              // "dy [m]"
  ui::LabeledEdit* LabeledEdit2 = nullptr;              // "dz [m]"
  ui::GroupBox* GroupBox2 = nullptr;                    // "Rotación"
  ui::LabeledEdit* LabeledEdit3 = nullptr;              // "Y0 [m]"
  ui::LabeledEdit* LabeledEdit4 = nullptr;              // "Z0 [m]"
  ui::LabeledEdit* LabeledEdit5 = nullptr;              // "Theta [º]"
  ui::RadioGroup* RadioGroup1 = nullptr;                // "Aplicar a"

  void ToolButtonGiro1Click();
  void ToolButtonTraslada1Click();
  void ToolButtonGirayTraslada1Click();
  void ToolButtonTrasladayGira1Click();
  void EspejoHoriz1Click();
  void EspejoVertical1Click();
  // Reads "Auxiliar.SEC" of the project's auxiliary folder and writes it again; a section that
  // cannot be read ends the request after the reader's message, and nothing is written.
  void ToolButton5Click();

  // The common frame of the six transformation buttons (SeccionGenerica must exist).
  void aplica_transformacion(Transformacion t);
};

// dy, dz, Y0, Z0 (m, either sign) and Theta (-360 to 360 degrees) as the window holds them, each
// the whole text a number (ui/campos_numericos.hpp); a field that is not is refused by its label.
DatosTransformacion prepara_lectura_transformacion(TTRForm1& ventana);

class TDepurar1 : public ui::Form {
 public:
  TDepurar1();

  ui::RadioGroup* RadioGroup1 = nullptr;   // "Momento Positivo" / "Momento Negativo"
  ui::LabeledEdit* LabeledEdit1 = nullptr; // "Ángulo [º]"
  ui::LabeledEdit* LabeledEdit2 = nullptr; // "Valor del Axil [kN]"
  ui::Label* Label1 = nullptr;             // ultimate curvature
  ui::Label* Label2 = nullptr;             // neutral-axis depth
  ui::Label* Label3 = nullptr;             // My and Mu(angulo)
  ui::Label* Label4 = nullptr;             // strain of the top fibre as drawn (zmin)
  ui::Label* Label5 = nullptr;             // strain of the bottom fibre as drawn (zmax)
  ui::Label* Label6 = nullptr;             // class
  ui::Label* Label7 = nullptr;             // Mz and Mz(angulo)
  ui::Image* Image1 = nullptr;             // the turned effective section
  ui::ToolBar* ToolBar1 = nullptr;
  ui::ToolButton* ToolButton1 = nullptr;   // "Calcular"

  // The failure check of SeccionPrincipal (which must exist, with its file). The fields are read
  // with the platform's conversion: a text that is not a number ends the request.
  void ToolButton1Click();
};

extern TTRForm1* TRForm1;
extern TDepurar1* Depurar1;

// The main window's entries: show the windows (not modal), creating them when the start has not.
void muestra_trasladar_rotar();
void muestra_depuracion();

}  // namespace app

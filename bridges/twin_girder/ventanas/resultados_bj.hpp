#pragma once
// The twin-girder results window, "Resultados": the text of one result file of the job in the
// memo on the right and, for most files, a chart of its values on the image on the left. Every
// file is BaseObra followed by a fixed ending; the status bar shows that full name while the file
// is on view.
//
// A view command, in this order: the titles of Label1 and Label2, the status text, the memo loads
// the file (a file that does not open is reported and stops the command there), the limit of the
// SLS charts from the materials block, the image cleared to white (not for the three load-test
// views, which leave the previous drawing), the general data of the job, then the reader of the
// file and its chart on Image1. Nothing is kept between commands.
//
// "Guardar imagen como" writes the image in the format its file name's extension names: JPEG for
// ".jpg" / ".jpeg", BMP for ".bmp" (any other extension is written as JPEG, the filter offered).

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"

namespace bridges::twin_girder {

inline constexpr const char* kTituloResultadosBJ = "Resultados";
inline constexpr const char* kFiltroImagenResultadosBJ = "JPEG Image File (*.jpg)|*.jpg";
// The memo of a job without results.
inline constexpr const char* kSinResultadosBJ =
    "La obra no tiene resultados todavía: los escriben Posproceso > Ejecutar > ELU y ELS, y "
    "Prueba de Carga > Cálculo.";

// The format "Guardar imagen como" writes for a file name: BMP for ".bmp", JPEG for ".jpg" /
// ".jpeg" and for any other name (the format the dialog offers); case is ignored.
ui::FormatoImagen formato_imagen_bj(const std::string& archivo);

// The limits handed to the SLS charts from the materials block values (kp/cm²): fy the yield
// limit of the structural steel, fck the deck concrete strength.
//   plastification: steel 0.075 fy (frequent "FR") or 0.09 fy (rare "PP"); concrete "HMG"
//   0.05 fck (frequent) or 0.0625 fck (rare).
//   cracking: "HMG" 0.3 (fck/10)^(2/3) MPa, "AE" 0, "WK" 0.3 mm.
double limite_plastificacion_bj(const std::string& material, const std::string& combinacion,
                                double fy, double fck);
double limite_fisuracion_bj(const std::string& material, double fck);

// The items of the window and the ending of BaseObra whose file enables each one.
extern const std::vector<std::pair<std::string, std::string>> kElementosResultadosBJ;

// The item names of kElementosResultadosBJ with whether each is enabled now (its file exists).
std::vector<std::pair<std::string, bool>> estados_resultados_bj();

class TFichaResultados : public ui::Form {
 public:
  TFichaResultados();

  ui::Image* Image1;          // the chart surface; popup PopupMenu2
  ui::Memo* Memo1;            // the file shown; Courier New 8; popup PopupMenu1
  ui::Label* Label1;          // title of the view
  ui::Label* Label2;          // subtitle of the view
  ui::StatusBar* StatusBar1;  // the path of the file shown
  ui::MainMenu* MainMenu1;
  ui::PopupMenu* PopupMenu1;  // of the memo
  ui::PopupMenu* PopupMenu2;  // of the image
  ui::SaveDialog* SavePictureDialog1;
  ui::OpenDialog* OpenDialog1;  // not used

  // "ELU"
  ui::MenuItem* ELU1;
  ui::MenuItem* Flexin1;
  ui::MenuItem* SeccinMetlica1;
  ui::MenuItem* SeccinMixta1;
  ui::MenuItem* Cortante1;
  ui::MenuItem* InteraccinMV1;
  ui::MenuItem* EnvolventeMomentos1;
  ui::MenuItem* EnvolventeCortantes1;
  ui::MenuItem* Diafragmas1;
  // "ELS"
  ui::MenuItem* ELS1;
  ui::MenuItem* Contraflechas1;
  ui::MenuItem* Plastificacioneslocales1;
  ui::MenuItem* ModeloFisurado1;
  ui::MenuItem* CombFrecuenteTiempocero1;
  ui::MenuItem* CombFrecuenteTiempoinfinito1;
  ui::MenuItem* CombPocoprobableTiempocero1;
  ui::MenuItem* CombPocoprobableTiempoinfinito1;
  ui::MenuItem* Tensioneseneelhormign1;
  ui::MenuItem* ModeloFisurado2;
  ui::MenuItem* CombFrecuenteTiempocero2;
  ui::MenuItem* CombFrecuenteTiempoinfinito2;
  ui::MenuItem* CombPocoProbableTiempocero2;
  ui::MenuItem* CombPocoProbableTiempoinfinito2;
  ui::MenuItem* Fisuracin1;
  ui::MenuItem* ModeloFisurado3;
  ui::MenuItem* CombCuasipermanenteTiempoinfinito1;  // "Tensiones Hormigón"
  ui::MenuItem* ensionesArmaduraPasiva1;
  ui::MenuItem* AberturadeFisura1;
  // "Secciones"
  ui::MenuItem* Secciones1;
  ui::MenuItem* Diagramadeinteraccin1;
  // "Prueba de carga"
  ui::MenuItem* Pruebadecarga1;
  ui::MenuItem* Datosgenerales1;
  ui::MenuItem* Esfuerzos1;
  ui::MenuItem* Desplazamientos1;
  // Popups
  ui::MenuItem* Copiar1;
  ui::MenuItem* Fuente1;
  ui::MenuItem* SeleccionarTodo1;
  ui::MenuItem* guardarimagencomo1;

  void SeccinMetlica1Click();
  void SeccinMixta1Click();
  void Cortante1Click();
  void EnvolventeMomentos1Click();
  void EnvolventeCortantes1Click();
  void Diafragmas1Click();
  void Contraflechas1Click();
  void CombCuasipermanenteTiempoinfinito1Click();
  void ensionesArmaduraPasiva1Click();
  void AberturadeFisura1Click();
  void Diagramadeinteraccin1Click();
  void Datosgenerales1Click();
  void Esfuerzos1Click();
  void Desplazamientos1Click();
  void Copiar1Click();
  void Fuente1Click();
  void SeleccionarTodo1Click();
  void guardarimagencomo1Click();
  void Memo1Click();
  // Lays the controls out for the window's size (on show and on every resize).
  void AjustarControles();

  // Enables each item named by estados_resultados_bj() by its state.
  void habilita_elementos_bj();
  // Shows the first view whose item is enabled, in the order bending of the composite section,
  // of the steel section, shear, interaction, cambers, plastification, crack width, diaphragms,
  // load test; without any, the memo says that the job has no results yet and which commands
  // write them (the panels are never left empty).
  void muestra_primera_vista_bj();

 private:
  // An item of a "Modelo fisurado" menu of the plastifications: the window's member, its name
  // and its caption.
  struct ItemPlastificacion {
    ui::MenuItem** item;
    const char* nombre;
    const char* titulo;
  };
  // Adds under `padre` the menu "Modelo fisurado" `nombre` with the plastification views of
  // `material` at the four combinations, frequent and rare, time zero and infinity, in this order:
  // `items` their members, names and captions. The menu.
  ui::MenuItem* menu_plastificacion(ui::MenuItem& padre, const char* nombre, const char* material,
                                    const std::array<ItemPlastificacion, 4>& items);
  // Steps 1 to 3 of a view: labels, status text, memo; a file that does not open ends the
  // command with the platform's open error (ErrorES), the memo unchanged.
  void abre_vista(const std::string& titulo, const std::string& subtitulo,
                  const std::string& final);
  void vista_plastificacion(const std::string& titulo, const std::string& final,
                            const std::string& material, const std::string& combinacion,
                            const std::string& tiempo);
  void vista_fisuracion(const std::string& material);
  void vista_interaccion(bool momentos);
  void vista_flexion(bool mixta);

  // The whole memo text is selected ("Seleccionar Todo"); a click drops the selection.
  bool seleccion_memo_ = false;
};

// The window's one instance (created with the program's windows; nullptr until then).
extern TFichaResultados* FichaResultados;

}  // namespace bridges::twin_girder

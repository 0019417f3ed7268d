// Project globals: where the current project lives.

#include "common/lstcondp.hpp"

#include "common/registros_puente.hpp"

// Holds the state of the open project as plain globals, with texts empty and switches and modes at
// false or 0, and puts them back in a single reset. The reset repeats the start values by hand, so
// a global added here, or given another start value, needs the same change there.
std::string CarpetaProyecto;
std::string CarpetaPrograma;
std::string ArchivoDatos;
std::string BaseObra;
std::string NombreObra;
std::string TituloObra;
std::string TituloProyecto;
std::string CarpetaListado;
bool TrazaZir = false;
std::string ArchivoCpa;
std::string CarpetaKalmor;
bool CpaImbricado = false;
bool PuenteFFCC = false;
bool NormativaAashto = false;
std::string ArchivoCpaZir;
std::string CarpetaTrabajoKalmor;
int LeeCargaderos = 0;
int ModoPilas = 0;
int ModoTablero = 0;
int TipoProyecto = 0;

void reinicia_lstcondp() {
  CarpetaProyecto.clear();
  CarpetaPrograma.clear();
  ArchivoDatos.clear();
  BaseObra.clear();
  NombreObra.clear();
  TituloObra.clear();
  TituloProyecto.clear();
  CarpetaListado.clear();
  TrazaZir = false;
  ArchivoCpa.clear();
  CarpetaKalmor.clear();
  CpaImbricado = false;
  PuenteFFCC = false;
  NormativaAashto = false;
  ArchivoCpaZir.clear();
  CarpetaTrabajoKalmor.clear();
  LeeCargaderos = 0;
  ModoPilas = 0;
  ModoTablero = 0;
  TipoProyecto = 0;
  // The only value reset here that is not defined above.
  SeccionesPila = {};
}

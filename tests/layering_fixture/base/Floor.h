#pragma once
// The floor includes nothing of the project.

set @n = @n + 1
set nocount on
set @c = cursor for select x from t
set @d = cursor scroll dynamic optimistic type_warning for select y from t
